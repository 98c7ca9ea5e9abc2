#pragma once
// The fishing table by the water: the fisherman who comes near with room in his bucket is put on
// the table's spot facing the water, his bucket set down on the table, and fishes.

#include "engine/core/Ref.h"
#include "variants/IdleArcadeZone.h"

namespace sc {
class Transform;
}

namespace Brindle::IdleArcade {

class BucketController;

class FishingTableController : public BaseTableController {
 public:
  // --- scene layout ---
  sc::Ref<sc::Transform> bucketPlace;
  float sqrDistanceToEnterFishing = 1.0f;

  void ListenPlayerEntered(PlayerMovementController& fisherman) override;
  void PlaceBucket(BucketController& bucket);
  bool IsEntered() const { return isEntered; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  sc::Ref<PlayerMovementController> _playerMovementController;
  bool isEntered = false;
};

}  // namespace Brindle::IdleArcade
