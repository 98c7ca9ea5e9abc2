#pragma once
// Keeps an element of a canvas over a point of the world: the map's island name tags and the
// loading ring over the boat, the level tag on the tank's Fish Care model. The element takes the
// anchor's local scale, so shrinking the anchor shrinks the label, and it hides while the anchor is
// switched off or behind the camera.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Camera;
class Transform;
}  // namespace sc

namespace Brindle::UI {

class WorldLabel : public sc::Behaviour {
 public:
  sc::Ref<sc::Transform> anchor;
  sc::Ref<sc::Camera> camera;

  // Moves the element now rather than at the end of the frame.
  void Follow();

 protected:
  void OnLateUpdate() override { Follow(); }
};

}  // namespace Brindle::UI
