/*
 * Converts boxes between centre form and corners: the tests compare corners, and growing takes the
 * outermost corners and rebuilds through fromMinMax.
 */
#include "engine/math/Bounds.h"

namespace sc {

Bounds Bounds::fromMinMax(const Vec3& min, const Vec3& max) {
  // Sorting per axis accepts any two opposite corners and keeps extents from going negative.
  const Vec3 low = glm::min(min, max);
  const Vec3 high = glm::max(min, max);
  return {(low + high) * 0.5f, (high - low) * 0.5f};
}

bool Bounds::contains(const Vec3& point) const {
  const Vec3 low = min();
  const Vec3 high = max();
  return glm::all(glm::greaterThanEqual(point, low)) && glm::all(glm::lessThanEqual(point, high));
}

bool Bounds::intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min(), other.max())) &&
         glm::all(glm::greaterThanEqual(max(), other.min()));
}

// A default box is a point at the origin, so growing it keeps the origin inside.
void Bounds::encapsulate(const Vec3& point) {
  *this = fromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
  *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

}  // namespace sc
