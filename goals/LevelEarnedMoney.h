#pragma once
// The money the fish of the level just played have paid into the balance, as the target panel
// in use counts it; empty without a target panel to ask.

#include <optional>

namespace Brindle::UI {

class TargetAmountControllerHUB;

std::optional<int> CurrentLevelEarnedMoney(const TargetAmountControllerHUB* panels);

}  // namespace Brindle::UI
