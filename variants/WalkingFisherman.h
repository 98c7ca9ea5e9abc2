#pragma once
// The fisherman of the walking variants (idle arcade, dynamic control): he walks between fishing
// places, so he may aim in any direction, and an aim that finds no water ahead (nothing hit, or
// ground tagged "NetDisable") or whose circle shrinks away sends him walking instead.

#include "fisherman/PlayerController.h"

namespace Brindle::Gameplay {

class WalkingFisherman : public PlayerController {
 public:
  static constexpr const char* kBlockedGroundTag = "NetDisable";
  // At or below this x scale a shrinking circle is gone.
  static constexpr float kVanishedCircleScale = 0.3f;

 public:
  // A finger still down from the walk does not aim once he stands at a fishing place.
  void EnterCastMode() override;

 protected:
  bool aimsBehind() const override { return true; }
  bool givesUpAim(bool hit) override;
  void circleResized(float before, float after) override;
};

}  // namespace Brindle::Gameplay
