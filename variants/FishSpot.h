#pragma once
// A fishing spot of the dynamic-control variant: the fisherman who walks within its distance is
// put on it facing the water and casts from there. He is not put on it again until he has
// walked out of its distance.

#include "engine/core/Ref.h"
#include "variants/PlayerDynamicMovement.h"
#include "variants/PlayerTriggerZone.h"

namespace Kestrel::DynamicControl {

using PlayerTriggerZone = Brindle::Variants::PlayerTriggerZoneOf<PlayerDynamicMovement>;
using BaseTableController = Brindle::Variants::BaseTableControllerOf<PlayerDynamicMovement>;

class FishSpot : public BaseTableController {
 public:
  // --- scene layout ---
  float sqrDistanceToEnterFishing = 0.5f;

  void ListenPlayerEntered(PlayerDynamicMovement& fisherman) override;
  bool IsEntered() const { return isEntered; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  sc::Ref<PlayerDynamicMovement> _playerMovementController;
  bool isEntered = false;
};

}  // namespace Kestrel::DynamicControl
