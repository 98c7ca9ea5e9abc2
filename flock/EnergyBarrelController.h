#pragma once
// A barrel that drifts across the water once (the level sends it) and refills energy when the
// net brings it in.

#include "engine/math/Types.h"
#include "flock/TargetSphereController.h"

namespace Brindle::Gameplay {

class EnergyBarrelController : public TargetSphereController {
 public:
  sc::Vec2 horizontalSpawnRange{-5.0f, 5.0f};
  sc::Vec2 verticalSpawnRange{8.0f, 14.0f};
  // Seconds for one crossing.
  float moveSpeed = 12.0f;

  sc::Vec2 HorizontalSpawnRange() const { return horizontalSpawnRange; }
  sc::Vec2 VerticalSpawnRange() const { return verticalSpawnRange; }
  float MoveSpeed() const { return moveSpeed; }

  bool IsDiscoverable() const override { return false; }
  // The barrel stops drifting and never turns or shakes in the net.
  void EnterNet(sc::Behaviour& net, sc::Vec3 netStartPosition) override;
};

}  // namespace Brindle::Gameplay
