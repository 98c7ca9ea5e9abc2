#include "goals/LevelEarnedMoney.h"

#include "engine/core/World.h"
#include "goals/TargetAmountControllerHUB.h"
#include "goals/TargetsAmountController.h"

namespace Brindle::UI {

std::optional<int> CurrentLevelEarnedMoney(sc::World& world) {
  // Between levels the panels are hidden, the hub that holds them is not.
  const TargetAmountControllerHUB* hub = world.findObjectOfType<TargetAmountControllerHUB>(true);
  const TargetsAmountController* panel = hub ? hub->TargetsAmountController() : nullptr;
  if (!panel) return std::nullopt;
  return panel->CurrentLevelEarnedMoney();
}

}  // namespace Brindle::UI
