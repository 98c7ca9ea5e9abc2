#pragma once
// Rubbish floating in the water. A magnet (the tank's recycler bonus) may pull it; the net takes
// it from the magnet.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "flock/TargetSphereController.h"

namespace Brindle::Gameplay {

class RubbishController : public TargetSphereController {
 public:
  sc::Ref<sc::Transform> m_attractor;
  float m_attractorSpeed = 1.5f;

  bool IsDiscoverable() const override { return false; }
  bool HasAttractor() const { return static_cast<bool>(m_attractor); }
  // Sets or clears what pulls this item, and takes it out of every school of the world.
  void SetAttractor(sc::Transform* attractor);
  void EnterNet(sc::Behaviour& net, sc::Vec3 netStartPosition) override;

  // The pull speed at distance d: the base speed, up to three times it up close.
  static float AttractorSpeedAt(float baseSpeed, float distance);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace Brindle::Gameplay
