#pragma once
// The low-energy warning's event, where a level can hear it without knowing the energy bar that
// raises it: EnergyBar inherits it, so it also reads as EnergyBar::OnDangerFlashed.

#include "engine/core/Event.h"

namespace Brindle::Gameplay {

struct EnergyWarning {
  // The bar flashed its warning (no arguments; an empty handler until someone listens).
  static inline sc::Event<> OnDangerFlashed;
};

}  // namespace Brindle::Gameplay
