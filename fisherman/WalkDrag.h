#pragma once
// The floating joystick of the walking variants: the finger's offset from where it touched the
// screen (screen x to world x, screen y to world z) says where the fisherman walks and how fast.
// Inside the dead zone he stands; beyond the joystick's radius he walks at full speed.

#include "engine/math/Types.h"

namespace Brindle::Gameplay {

class WalkDrag {
 public:
  struct Step {
    bool walking = false;
    sc::Vec3 direction{0.0f};  // unit length when walking
    float speedFactor = 0.0f;  // 0 … 1 of the full walking speed
  };

  // The step for the finger at `pointer`, dragged from `anchor`.
  Step follow(sc::Vec2 anchor, sc::Vec2 pointer, float deadZoneSize, float joystickRadius);
  // The heading, in degrees about the vertical axis from world forward, of a fisherman facing
  // `forward` who walks by the last offset.
  float heading(sc::Vec3 forward) const;

  // The finger's last offset, 3D with y = 0.
  sc::Vec3 offset() const { return offset_; }

 private:
  sc::Vec3 offset_{0.0f};
};

}  // namespace Brindle::Gameplay
