#pragma once
// The particle trail under a finger while a hold is active on the tank.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class ParticleEffect;
class Transform;
}  // namespace sc

namespace Kestrel::FishTank {

class WobbleFeedback : public sc::Behaviour {
 public:
  sc::Ref<sc::ParticleEffect> m_Fx;
  sc::Ref<sc::Transform> m_Transform;
  // How far in front of the camera the trail is drawn.
  float m_Depth = 9.0f;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Kestrel::FishTank
