#pragma once
// A point the cameras look at, kept at a fixed offset from what it follows (the fisherman).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace sc {
class Transform;
}

namespace Brindle::Gameplay {

class MoveCameraTarget : public sc::Behaviour {
 public:
  // --- scene layout ---
  sc::Vec3 offset{0.0f};
  sc::Ref<sc::Transform> target;

 protected:
  void OnUpdate() override;
};

}  // namespace Brindle::Gameplay
