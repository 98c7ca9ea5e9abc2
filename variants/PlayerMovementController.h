#pragma once
// The idle-arcade fisherman: he walks the yard with the bucket hanging from a stick on his back,
// puts it down on the fishing table to fish, shoulders it again when it is full, and has what is
// left in it paid out when the level is won. Every level starts with him walking from the middle
// of the yard.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "variants/WalkingFisherman.h"

namespace sc {
class Collider;
class GameObject;
class RigidBody;
}  // namespace sc

namespace Brindle::IdleArcade {

class BucketController;

class PlayerMovementController : public Gameplay::WalkingFisherman {
 public:
  static constexpr const char* kFishingTableTag = "FishingTable";
  static inline sc::Event<> OnPlayerEnteredCastMode;
  static inline sc::Event<> OnPlayerExitedCastMode;

  // --- scene layout ---
  sc::Ref<BucketController> _bucketController;
  sc::Ref<sc::RigidBody> stickAttach;  // the body at the stick's end the bucket hangs from
  sc::Ref<sc::GameObject> stick;

  BucketController* GetBucketController() const { return _bucketController.get(); }

  void ListenLevelLoaded(int levelIndex) override;
  void PlaceBucketOnBack();
  void DetachBucket();
  // When the bucket has just filled: back to walking, the bucket on his back.
  void TryExitFromFishing();
  void TryEnterCastMode();
  void EnterWalkMode() override;
  void EnterCastMode() override;

 protected:
  void OnUpdate() override;
  void OnTriggerEnter(sc::Collider& other) override;
  void settleBeforeCompletion() override;

 private:
  // Frames left until the bucket put on his back is hung from the stick's end.
  int hangFrames_ = 0;
};

}  // namespace Brindle::IdleArcade
