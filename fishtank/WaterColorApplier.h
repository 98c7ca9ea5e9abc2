#pragma once
// Tints the tank's backdrop (a sprite, or a mesh's base colour) whenever the water colour changes.

#include "engine/core/Behaviour.h"

namespace Kestrel::FishTank {

class WaterColorApplier : public sc::Behaviour {
 protected:
  void OnCreate() override;
};

}  // namespace Kestrel::FishTank
