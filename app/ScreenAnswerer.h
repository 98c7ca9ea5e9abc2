#pragma once
// The autoplayer's answers to the screens and offers, tapped by object name through the real
// input path, as a finger would: a button is tapped only once it is active and touchable and has
// been so for a moment (a player reads before tapping). An absent button is simply not tapped.
//
// Its choices: a stand-in advertisement that asks is finished (its reward follows); the net-too-small popup's video when there is one, else no thanks; the revive video
// of the out-of-energy panel, else try again, else the way to the upgrades (that way first, by
// skip or by the second panel's upgrade button, on every other attempt at a level failed before,
// so that the upgrades between levels get bought); the level-complete offer's video on every
// other won level and the skip button on the others (the video when skip never shows); the rubbish
// mission's reward and its introduction; between levels every upgrade that can be afforded, then the aquarium's next
// button and the play button. During a level, while the fisherman stands at the idle arcade's
// upgrade table, the upgrades that can be afforded and nothing else.

#include "app/FisherProgressAnswers.h"
#include "engine/math/Types.h"

#include <optional>
#include <string>

namespace sc {

class AutoPlayReport;
class World;

class ScreenAnswerer {
 public:
  // How long a button is looked at before it is tapped, and the least time between two taps.
  static constexpr double kReadingSeconds = 0.5;
  static constexpr double kBetweenTapsSeconds = 0.4;
  // How long the level-complete offer's skip button is waited for before the video is taken.
  static constexpr double kSkipPatienceSeconds = 6.0;
  // The screen is looked over this often, not every frame: searching it by name is not free.
  static constexpr double kLookSeconds = 0.1;

  // Taps at most one button this frame (the finger must be up); true when it queued a tap.
  bool answer(World& world, const AutoPlayReport& report);

  bool outOfEnergyAnswered() const { return outOfEnergyAnswered_; }
  // Told every frame whether the fisherman stands at the upgrade table, its panel open mid-level.
  void setAtUpgradeTable(bool at) { atUpgradeTable_ = at; }

 private:
  struct Choice {
    const char* button;
    std::string logLine;  // empty: nothing worth a line
  };

  std::optional<Choice> choose(World& world, const AutoPlayReport& report);
  std::optional<Choice> outOfEnergyChoice(World& world, const AutoPlayReport& report) const;
  std::optional<Choice> levelCompleteChoice(World& world, const AutoPlayReport& report, double now);
  std::optional<Choice> firstTappable(World& world, std::initializer_list<Choice> choices) const;
  static bool tappable(World& world, const char* button);

  double lastLook_ = -1.0e9;
  std::string lookingAt_;
  double lookingSince_ = 0.0;
  double lastTap_ = -1.0e9;
  // The level whose level-complete offer has been answered with a video (its next button follows).
  int videoTakenForLevel_ = -1;
  double offerSeenSince_ = -1.0;
  int offerLevel_ = -1;
  bool outOfEnergyAnswered_ = false;
  bool atUpgradeTable_ = false;
  FisherProgressAnswers fisherProgress_;
};

}  // namespace sc
