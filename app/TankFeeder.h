#pragma once
// The built-in player's feeding of the tank's fish: when they are hungry and the money holds the
// price of a meal, it opens the tank from the main screen's tank button (before the next level is
// played) and gives them ordinary food, whether the food choice opened by itself or needs the
// tank's feed button. A food choice it does not want is closed; the rest of the visit is the
// tank visitor's.
//
// Taps go through the real input path, with the pauses a person makes.

#include "fishtank/FeedingDataScriptableObject.h"

#include <optional>
#include <string>

namespace sc {

class World;

class TankFeeder {
 public:
  static constexpr double kBetweenTapsSeconds = 0.6;

  // True while it has a tap to make, so that nothing else plays meanwhile.
  bool feed(World& world);

 private:
  bool inTank(World& world);
  bool inGameScene(World& world);
  bool tap(World& world, const char* button, const std::string& logLine = {});

  double lastTap_ = -1.0e9;
  // The level whose main screen last opened the tank for a meal: once a level is enough.
  int lastFeedingVisitLevel_ = 0;
  bool fedThisVisit_ = false;
  std::optional<Brindle::UI::FeedingDataScriptableObject> food_;
};

}  // namespace sc
