#pragma once

#include "engine/math/Types.h"

namespace sc {

// A half-line from origin along a unit direction (a zero direction stays zero).
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction = kForward;

  Ray() = default;
  Ray(const Vec3& rayOrigin, const Vec3& rayDirection)
      : origin(rayOrigin),
        direction(glm::dot(rayDirection, rayDirection) > 0.0f ? glm::normalize(rayDirection)
                                                              : Vec3(0.0f)) {}

  Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace sc
