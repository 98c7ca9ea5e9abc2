/*
 * Adds each drag to the stored offset, limits the sum to the reach and derives the launch velocity
 * from it.
 */
#include "fisherman/AimDrag.h"

#include <algorithm>

namespace Brindle::Gameplay {

void AimDrag::begin(sc::Vec3 offset, double now) {
  offset_ = offset;
  velocity_ = sc::Vec3(0.0f);
  startTime_ = now;
}

void AimDrag::follow(sc::Vec2 drag, float sensitivity, float reach, bool aimsBehind) {
  sc::Vec2 horizontal{offset_.x + drag.x * sensitivity, offset_.y + drag.y * sensitivity};
  // With a reach of 5, (6, 8) becomes (3, 4).
  if (glm::length(horizontal) > reach) horizontal = glm::normalize(horizontal) * reach;
  // The launch height is the clamped distance, taken before the forward part is limited.
  const float launchHeight = glm::length(horizontal);
  const float forward = aimsBehind ? horizontal.y : std::max(horizontal.y, 0.0f);
  // Height equals the clamped distance: (3, 4) launches as (3, 5, 4). If (3, -4) may not aim
  // behind, it gives (3, 5, 0).
  velocity_ = {horizontal.x, launchHeight, forward};
  offset_ = {horizontal.x, forward, 0.0f};
}

bool AimDrag::offsetInside(sc::Vec2 horizontalRange, sc::Vec2 verticalRange) const {
  return horizontalRange.x < offset_.x && offset_.x < horizontalRange.y && verticalRange.x < offset_.y &&
         offset_.y < verticalRange.y;
}

}  // namespace Brindle::Gameplay
