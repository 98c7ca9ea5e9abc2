#pragma once
// How the built-in player climbs the experienced fisher's level track: between levels it buys the
// fisher's next level before anything else, and in the progression popup that every purchase
// opens it takes the free level by video once per level played, then closes the popup.

#include <functional>
#include <optional>
#include <string>

namespace sc {

class FisherProgressAnswers {
 public:
  struct Tap {
    const char* button;
    std::string logLine;
  };
  using Tappable = std::function<bool(const char* button)>;

  // The tap wanted now, if any; levelNumber is the level being played or just left. Nothing is
  // tapped while an advertisement covers the screen.
  std::optional<Tap> choose(const Tappable& tappable, int levelNumber, bool adShowing);
  // Told after each tap, so that one video is taken per level.
  void tapped(const char* button, int levelNumber);

 private:
  int videoTakenForLevel_ = -1;
};

}  // namespace sc
