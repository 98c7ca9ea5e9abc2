/*
 * Runs the idle-arcade fisherman: walking with the bucket on his back, casting with it put down,
 * and paying out its fish before a level completes. Entering walk mode hangs the bucket in two
 * steps: PlaceBucketOnBack moves it under the stick's end at once, and OnUpdate connects the hinge
 * a few frames later. DetachBucket undoes both and must run before the bucket is placed elsewhere.
 * The mode events are raised after the base class has switched.
 */
#include "variants/PlayerMovementController.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "goals/StatusMoneyController.h"
#include "variants/BucketController.h"

namespace Brindle::IdleArcade {

namespace {

// The animator's layer of the carrying pose.
constexpr int kCarryingLayer = 1;
constexpr int kFramesBeforeHanging = 3;

}  // namespace

void PlayerMovementController::ListenLevelLoaded(int levelIndex) {
  WalkingFisherman::ListenLevelLoaded(levelIndex);
  transform().setPosition(sc::Vec3(0.0f));
  // Fish left from the previous attempt are dropped unpaid.
  if (BucketController* bucket = _bucketController.get()) bucket->ClearBucket();
  EnterWalkMode();
  for (const sc::Ref<sc::GameObject>& hidden : moveDisable)
    if (sc::GameObject* object = hidden.get()) object->setActive(false);
  startRoutine(ChangeNet(false, true));
}

void PlayerMovementController::PlaceBucketOnBack() {
  BucketController* bucket = _bucketController.get();
  sc::RigidBody* end = stickAttach.get();
  if (sc::GameObject* stickModel = stick.get()) stickModel->setActive(true);
  if (!bucket || !end) return;
  sc::Transform& hung = bucket->transform();
  hung.setParent(&end->transform());
  hung.setLocalPosition(sc::Vec3(0.0f));
  hung.setLocalRotation(sc::identityRotation());
  // The hinge is made from the bodies' poses in the simulation, which take the bucket's new place
  // at the next physics step: it is hung then.
  hangFrames_ = kFramesBeforeHanging;
  if (sc::Animator* animator = _animator.get()) animator->setLayerWeight(kCarryingLayer, 1.0f);
}

void PlayerMovementController::OnUpdate() {
  WalkingFisherman::OnUpdate();
  // From 3 the counter goes to 2 and 1, returning each time; the third update brings it to 0 and
  // hangs the bucket. At rest it stays 0 and the rest is skipped.
  if (hangFrames_ == 0 || --hangFrames_ > 0) return;
  BucketController* bucket = _bucketController.get();
  sc::RigidBody* end = stickAttach.get();
  // The bucket may have been given another parent during the wait, and then it must not be tied to
  // the stick.
  if (!bucket || !end || bucket->transform().parent() != &end->transform()) return;
  if (sc::HingeJoint* hinge = bucket->HingeJoint()) {
    hinge->setConnectedBody(end);
    hinge->setEnabled(true);
  }
  // It swings.
  if (sc::RigidBody* body = bucket->Rigidbody()) body->setKinematic(false);
}

void PlayerMovementController::DetachBucket() {
  // This cancels a hanging still being counted down, which would otherwise connect the hinge after
  // the bucket was put down.
  hangFrames_ = 0;
  BucketController* bucket = _bucketController.get();
  // The bucket goes beside the fisherman in the hierarchy, so it no longer moves with him. Its
  // body is left as it was; FishingTableController's PlaceBucket makes it kinematic.
  if (bucket) bucket->transform().setParent(transform().parent());
  if (sc::GameObject* stickModel = stick.get()) stickModel->setActive(false);
  if (sc::HingeJoint* hinge = bucket ? bucket->HingeJoint() : nullptr) {
    hinge->setEnabled(false);
    hinge->setConnectedBody(nullptr);
  }
  if (sc::Animator* animator = _animator.get()) animator->setLayerWeight(kCarryingLayer, 0.0f);
}

void PlayerMovementController::OnTriggerEnter(sc::Collider& other) {
  const BucketController* bucket = _bucketController.get();
  // With a full bucket he walks through the spot without casting.
  if (other.gameObject().hasTag(kFishingTableTag) && bucket && bucket->HasPlace()) EnterCastMode();
}

void PlayerMovementController::TryExitFromFishing() {
  if (isMoving) return;
  EnterWalkMode();
  PlaceBucketOnBack();
}

void PlayerMovementController::TryEnterCastMode() {
  if (isMoving) EnterCastMode();
}

void PlayerMovementController::EnterWalkMode() {
  WalkingFisherman::EnterWalkMode();
  PlaceBucketOnBack();
  OnPlayerExitedCastMode.raise();
}

void PlayerMovementController::EnterCastMode() {
  WalkingFisherman::EnterCastMode();
  OnPlayerEnteredCastMode.raise();
}

void PlayerMovementController::settleBeforeCompletion() {
  BucketController* bucket = _bucketController.get();
  if (!bucket) return;
  const sc::Camera* camera = sc::Camera::findMain(world());
  // Without a main camera the money starts from the screen's zero point, but it is still paid out.
  const sc::Vec3 screen = camera ? camera->worldToScreenPoint(transform().position()) : sc::Vec3(0.0f);
  for (const auto& [name, kind] : bucket->CaughtFishes())
    UI::StatusMoneyController::OnVisualizeMoney.raise(screen, kind.Amount * kind.Price);
  // Each kind raises one payment, so 3 fish at 5 pay 15. Clearing waits until the loop has read
  // the fish, and keeps them from being paid a second time.
  bucket->ClearBucket();
}

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kPlayerMovementControllerStaticsOwned =
    sc::StaticState::registerReset("PlayerMovementController", [] {
      PlayerMovementController::OnPlayerEnteredCastMode.clear();
      PlayerMovementController::OnPlayerExitedCastMode.clear();
    });
}  // namespace

}  // namespace Brindle::IdleArcade
