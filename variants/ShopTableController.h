#pragma once
// The shop table: while the fisherman stands in its zone, the bucket is emptied one fish at a
// time, kind by kind in the bucket's order; each fish flies up and over to the counter and pays
// its price there as a coin flying to the money. Walking off stops the selling after the fish in
// flight.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "variants/IdleArcadeZone.h"

#include <string>

namespace sc {
class Transform;
}

namespace Brindle::IdleArcade {

class BucketController;

class ShopTableController : public BaseTableController {
 public:
  // --- scene layout ---
  float sellDelay = 0.25f;
  float fishFlyDuration = 0.6f;
  float fishMoveUpHeight = 1.5f;
  sc::Ref<sc::Transform> fishFlyTarget;

  void ListenPlayerEntered(PlayerMovementController& fisherman) override;
  void ListenPlayerExited(PlayerMovementController& fisherman) override;
  bool IsInTrigger() const { return isInTrigger; }

 private:
  sc::Routine sell(sc::Ref<BucketController> bucket);
  void flyToCounter(BucketController& bucket, const std::string& fishName, int price);
  std::string iconOf(const std::string& fishName) const;

  bool isInTrigger = false;
  sc::RoutineHandle selling_;
};

}  // namespace Brindle::IdleArcade
