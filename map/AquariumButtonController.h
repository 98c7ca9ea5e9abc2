#pragma once
// The button that opens the level aquarium from the upgrade screen: gone in the idle-arcade
// variant, and shown only while neither the fish tank nor the experienced-fisher variant is on
// (both have their own way to the fish).

#include "engine/core/Behaviour.h"

namespace Brindle::UI {

class AquariumButtonController : public sc::Behaviour {
 protected:
  void OnCreate() override;
};

}  // namespace Brindle::UI
