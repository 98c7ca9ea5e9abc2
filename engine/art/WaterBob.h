#pragma once

#include "engine/art/WaterSurface.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace sc::art {

// Rocks a floating thing's visual on the default waves at its parent's spot: it rises and falls
// with the water and tilts with the slope. Only the local pose of its own object changes.
class WaterBob final : public Behaviour {
 public:
  explicit WaterBob(float strength = 1.0f) : strength_(strength) {}

 protected:
  void OnUpdate() override;

 private:
  float strength_;
  std::vector<WaterWave> waves_ = WaterSettings::defaultWaves();
};

}  // namespace sc::art
