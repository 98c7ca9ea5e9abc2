#pragma once
// The rubbish mission panel of the level-complete screen. When a level is complete it shows the
// mission's progress as it stood at the last save of the game state, then (after a short wait)
// fills up to the pieces collected now, counting the number along; once the mission is done the
// claim button appears. Claiming pays the reward as coins (through the target panel), moves the
// game on to the next mission and shows that one, empty.
//
// Shown only from the level number at which rubbish missions appear.

#include "data/RubbishMission.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brindle::UI {

class RubbishTaskController : public sc::Behaviour {
 public:
  static constexpr float kFillDelay = 1.0f;
  static constexpr float kClaimPunchDegrees = 20.0f;
  static constexpr float kClaimPunchDuration = 0.5f;

  // --- scene layout ---
  sc::Ref<sc::Image> trashFillImage;
  sc::Ref<sc::Text> amountText;
  sc::Ref<sc::Text> rewardsText;
  sc::Ref<sc::Button> claimButton;
  sc::Ref<sc::Text> cleanTheOceanText;
  float fillDuration = 0.5f;

  // On level complete.
  void ShowMissionProgress();
  // The claim button.
  void Claim();

 protected:
  void OnCreate() override;

 private:
  void showMission(int collected, const Data::RubbishMission& mission);
  void animateProgress(int previous, int collected, const Data::RubbishMission& mission);
  void showClaimButton();
  void setClaimButtonShown(bool shown);
  void killAnimations();
};

}  // namespace Brindle::UI
