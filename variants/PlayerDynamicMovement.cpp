/*
 * Switches the fisherman between walking and casting for the dynamic-control variant. Loading a
 * level puts him at the origin in walk mode, and a tagged trigger or TryEnterCastMode starts a
 * cast. Both mode changes go through the overrides here, which let the base class switch first and
 * then raise the static event, so listeners find the new mode in place.
 */
#include "variants/PlayerDynamicMovement.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Kestrel::DynamicControl {

void PlayerDynamicMovement::OnCreate() {
  WalkingFisherman::OnCreate();
  listen(Brindle::Gameplay::GameController::OnLevelStarted, [this] { EnterWalkMode(); });
}

void PlayerDynamicMovement::ListenLevelLoaded(int levelIndex) {
  // The base handles the load first; the position and mode set below then have the last word.
  WalkingFisherman::ListenLevelLoaded(levelIndex);
  transform().setPosition(sc::Vec3(0.0f));
  EnterWalkMode();
  for (const sc::Ref<sc::GameObject>& hidden : moveDisable)
    if (sc::GameObject* object = hidden.get()) object->setActive(false);
  startRoutine(ChangeNet(false, true));
}

void PlayerDynamicMovement::OnTriggerEnter(sc::Collider& other) {
  if (other.gameObject().hasTag(kFishingTableTag)) EnterCastMode();
}

void PlayerDynamicMovement::TryEnterCastMode() {
  // The two Try methods check isMoving, so a repeated request doesn't raise the mode event again.
  if (isMoving) EnterCastMode();
}

void PlayerDynamicMovement::TryExitFromFishing() {
  if (!isMoving) EnterWalkMode();
}

void PlayerDynamicMovement::EnterWalkMode() {
  WalkingFisherman::EnterWalkMode();
  OnPlayerExitedCastMode.raise();
}

void PlayerDynamicMovement::EnterCastMode() {
  WalkingFisherman::EnterCastMode();
  OnPlayerEnteredCastMode.raise();
}

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kPlayerDynamicMovementStaticsOwned =
    sc::StaticState::registerReset("PlayerDynamicMovement", [] {
      PlayerDynamicMovement::OnPlayerEnteredCastMode.clear();
      PlayerDynamicMovement::OnPlayerExitedCastMode.clear();
    });
}  // namespace

}  // namespace Kestrel::DynamicControl
