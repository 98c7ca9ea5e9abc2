#pragma once
// The money the fish of the level just played have paid into the balance, as the target panel
// in use counts it; empty when the scene has no target panel to ask.

#include <optional>

namespace sc {
class World;
}

namespace Brindle::UI {

std::optional<int> CurrentLevelEarnedMoney(sc::World& world);

}  // namespace Brindle::UI
