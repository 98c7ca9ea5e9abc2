/*
 * Overrides the aiming steps of PlayerController so that a failed or vanished aim ends in
 * EnterWalkMode.
 */
#include "variants/WalkingFisherman.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TrajectoryPredictor.h"
#include "engine/render/MeshRenderer.h"

namespace Brindle::Gameplay {

bool WalkingFisherman::givesUpAim(bool hit) {
  // The predictor's hit is read only when the caller reports one; otherwise the ground stays null
  // and the aim is given up.
  const sc::Collider* ground = hit ? trajectoryPredictor->hit()->collider.get() : nullptr;
  if (ground && !ground->gameObject().hasTag(kBlockedGroundTag)) {
    targetShown = true;
    return false;
  }
  destinationCircle->transform().setLocalScale(sc::Vec3(0.0f));
  EnterWalkMode();
  return true;
}

void WalkingFisherman::EnterCastMode() {
  PlayerController::EnterCastMode();
  startClickPosition = sc::Vec2(0.0f);
}

void WalkingFisherman::circleResized(float before, float after) {
  // Acts only on the step that crosses the limit: 0.35 to 0.28 triggers it, 0.28 to 0.2 does not,
  // so walk mode is entered once per shrink.
  if (after > kVanishedCircleScale || before <= kVanishedCircleScale) return;
  destinationCircle->setEnabled(false);
  EnterWalkMode();
}

}  // namespace Brindle::Gameplay
