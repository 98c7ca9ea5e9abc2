/*
 * Turns a finger drag into a walking step, and into a heading that relies on the offset stored by
 * the last follow.
 */
#include "fisherman/WalkDrag.h"

#include "engine/math/MathUtil.h"

#include <algorithm>

namespace Brindle::Gameplay {

WalkDrag::Step WalkDrag::follow(sc::Vec2 anchor, sc::Vec2 pointer, float deadZoneSize, float joystickRadius) {
  offset_ = {pointer.x - anchor.x, 0.0f, pointer.y - anchor.y};
  const float length = glm::length(offset_);
  if (length < deadZoneSize) return {};
  // Dead zone 20, radius 120: a drag of 50 gives 50 / 100 = 0.5.
  return {true, offset_ / length, std::min(1.0f, length / (joystickRadius - deadZoneSize))};
}

float WalkDrag::heading(sc::Vec3 forward) const {
  return sc::signedAngle({0.0f, 0.0f, 1.0f}, forward + offset_, {0.0f, 1.0f, 0.0f});
}

}  // namespace Brindle::Gameplay
