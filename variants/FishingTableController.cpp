/*
 * Watches the fisherman's distance to the table's root and, when he comes close with room in his
 * bucket, moves him onto the spot, sets the bucket at bucketPlace and asks him to cast. The
 * isEntered latch makes this happen once per visit: it clears when he is outside the distance
 * again, so after fishing he can walk away without being pulled back.
 */
#include "variants/FishingTableController.h"

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/physics/RigidBody.h"
#include "variants/BucketController.h"

namespace Brindle::IdleArcade {

void FishingTableController::OnStart() {
  _playerMovementController = dynamic_cast<PlayerMovementController*>(Gameplay::PlayerController::Instance());
  PlayerMovementController* fisherman = _playerMovementController.get();
  if (!fisherman) return;
  fisherman->DetachBucket();
  if (BucketController* bucket = fisherman->GetBucketController()) PlaceBucket(*bucket);
}

void FishingTableController::OnUpdate() {
  PlayerMovementController* fisherman = _playerMovementController.get();
  if (!fisherman) return;
  const sc::Vec3 apart = fisherman->transform().position() - transform().position();
  const float squared = glm::dot(apart, apart);
  // Distances are compared squared, so a limit of 4 means 2 units. While the bucket is full the
  // latch stays unset, and the entry is tried again on the next update.
  if (!isEntered && squared <= sqrDistanceToEnterFishing)
    ListenPlayerEntered(*fisherman);
  else if (squared > sqrDistanceToEnterFishing)
    isEntered = false;
}

void FishingTableController::ListenPlayerEntered(PlayerMovementController& fisherman) {
  BucketController* bucket = fisherman.GetBucketController();
  if (!bucket || !bucket->HasPlace()) return;
  // Detaching comes first: it takes the bucket off the stick and disables its hinge, so neither
  // disturbs the pose PlaceBucket sets.
  fisherman.DetachBucket();
  const sc::Vec3 table = transform().position();
  sc::Transform& walker = fisherman.transform();
  walker.setPosition({table.x, walker.position().y, table.z});
  walker.setRotation(sc::identityRotation());
  PlaceBucket(*bucket);
  fisherman.TryEnterCastMode();
  isEntered = true;
}

void FishingTableController::PlaceBucket(BucketController& bucket) {
  // A kinematic body is not moved by gravity or joints, so the bucket stays where it is put.
  if (sc::RigidBody* body = bucket.Rigidbody()) body->setKinematic(true);
  const sc::Transform* place = bucketPlace.get();
  if (!place) return;
  bucket.transform().setPosition(place->position());
  bucket.transform().setRotation(place->rotation());
}

}  // namespace Brindle::IdleArcade
