#pragma once
// Relays the multiplier the level-complete bar points at to whoever listens (the offer and the
// haptics); the bar's animation calls ListenMultiplySelected as the pointer passes each value.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Brindle::Gameplay {

class CoinMultiplierController : public sc::Behaviour {
 public:
  static inline sc::Event<int> OnMultiplyChanged;

  void ListenMultiplySelected(int value);
};

}  // namespace Brindle::Gameplay
