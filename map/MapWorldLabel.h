#pragma once
// Keeps an element of the map's canvas over a point of the sea: the island's name tag, the
// loading ring over the boat. The element takes the anchor's local scale, so shrinking the anchor
// shrinks the label, and it hides while the anchor is switched off or behind the camera.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Camera;
class Transform;
}  // namespace sc

namespace Brindle::Gameplay {

class MapWorldLabel : public sc::Behaviour {
 public:
  sc::Ref<sc::Transform> anchor;
  sc::Ref<sc::Camera> camera;

  // Moves the element now rather than at the end of the frame.
  void Follow();

 protected:
  void OnLateUpdate() override { Follow(); }
};

}  // namespace Brindle::Gameplay
