#pragma once
// The changing room's turning podium: a drag across the screen spins it about its up axis, the
// spin easing towards the finger's speed (rotatePower: how quickly, per second), and it coasts to a
// stop on the body's angular drag once the finger lifts.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace sc {
class RigidBody;
}

namespace Brindle::Shop {

class CharacterPodiumController : public sc::Behaviour {
 public:
  static constexpr float kMaxAngularVelocity = 1000.0f;

  // --- scene layout ---
  sc::Ref<sc::RigidBody> _rigidbody;
  float rotatePower = 10.0f;
  // Radians per second of spin for each pixel the finger moves in a frame.
  float inputPower = 0.4f;

  // Where the finger was last frame; zero while nothing drags.
  sc::Vec3 lastMousePosition{0.0f};

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace Brindle::Shop
