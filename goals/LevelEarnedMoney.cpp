/*
 * Asks the hub for its panel and passes on that panel's count; a null hub or panel gives empty,
 * not 0, which would read as nothing earned.
 */
#include "goals/LevelEarnedMoney.h"

#include "goals/TargetAmountControllerHUB.h"
#include "goals/TargetsAmountController.h"

namespace Brindle::UI {

std::optional<int> CurrentLevelEarnedMoney(const TargetAmountControllerHUB* panels) {
  const TargetsAmountController* panel = panels ? panels->TargetsAmountController() : nullptr;
  if (!panel) return std::nullopt;
  return panel->CurrentLevelEarnedMoney();
}

}  // namespace Brindle::UI
