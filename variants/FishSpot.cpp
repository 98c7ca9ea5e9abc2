/*
 * Compares the fisherman's squared distance with the spot's reach every frame and, on the first
 * frame within it, puts him on the spot and tries to start casting; if he is not a
 * PlayerDynamicMovement, OnStart finds none and the updates do nothing.
 */
#include "variants/FishSpot.h"

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace Kestrel::DynamicControl {

void FishSpot::OnStart() {
  _playerMovementController = dynamic_cast<PlayerDynamicMovement*>(Brindle::Gameplay::PlayerController::Instance());
}

void FishSpot::OnUpdate() {
  PlayerDynamicMovement* fisherman = _playerMovementController.get();
  if (!fisherman) return;
  const sc::Vec3 apart = fisherman->transform().position() - transform().position();
  const float squared = glm::dot(apart, apart);
  // With a reach of 0.5, being 0.6 away gives 0.36 and enters. While he then stays within it,
  // neither branch runs.
  if (!isEntered && squared <= sqrDistanceToEnterFishing)
    ListenPlayerEntered(*fisherman);
  else if (squared > sqrDistanceToEnterFishing)
    isEntered = false;
}

void FishSpot::ListenPlayerEntered(PlayerDynamicMovement& fisherman) {
  const sc::Vec3 spot = transform().position();
  sc::Transform& walker = fisherman.transform();
  // He is placed and turned before cast mode is tried, and keeps his own height.
  walker.setPosition({spot.x, walker.position().y, spot.z});
  walker.setRotation(sc::identityRotation());
  fisherman.TryEnterCastMode();
  isEntered = true;
}

}  // namespace Kestrel::DynamicControl
