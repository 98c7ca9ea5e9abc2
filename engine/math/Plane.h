#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Types.h"

namespace sc {

// The points p with dot(normal, p) + distance == 0; normal is unit length and points to the
// positive side. The default plane is the ground, y = 0, facing up.
struct Plane {
  Vec3 normal = kUp;
  float distance = 0.0f;

  Plane() = default;
  // A zero normal falls back to facing up.
  Plane(const Vec3& planeNormal, const Vec3& pointOnPlane);
  Plane(const Vec3& planeNormal, float distanceFromOrigin);

  // Positive on the side the normal points to.
  float signedDistanceTo(const Vec3& point) const;
  Vec3 closestPoint(const Vec3& point) const;

  // Distance along the ray to where it crosses the plane; nothing when the ray runs parallel to
  // the plane or the crossing lies behind its origin.
  std::optional<float> intersect(const Ray& ray) const;
};

}  // namespace sc
