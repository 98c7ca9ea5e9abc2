#pragma once
// The floating joystick's graphic: while the walking fisherman is dragged about, a ring shows
// where the finger touched the screen and a knob follows the finger, held inside the ring. It
// hides when the finger lifts, when the fisherman stops walking and when the level completes,
// fails or restarts.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace sc {
class RectTransform;
}

namespace Brindle::Gameplay {
class PlayerController;
}

namespace Brindle::Gameplay {

class JoystickController : public sc::Behaviour {
 public:
  // --- scene layout ---
  sc::Ref<sc::RectTransform> _canvasRect;      // the layer the graphic is placed in
  sc::Ref<sc::RectTransform> _joystickParent;  // the ring, anchored at the layer's lower left
  sc::Ref<sc::RectTransform> _joystickHandle;  // the knob, a child of the ring
  float _radius = 80.0f;                        // canvas units the knob may leave the centre

  // Places the ring at the pointer when enabled, then shows or hides it.
  void HandleOnJoystickOn(bool enable);
  bool IsActive() const { return isActive; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void hide() { HandleOnJoystickOn(false); }
  // A screen point in the layer's units, from its lower-left corner.
  sc::Vec2 toLayer(sc::Vec2 screenPoint) const;
  bool walkDragUnderWay() const;

  sc::Ref<PlayerController> _playerMovement;
  bool isActive = false;
};

}  // namespace Brindle::Gameplay
