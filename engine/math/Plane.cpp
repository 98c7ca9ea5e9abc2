/*
 * Builds planes and answers distance, projection and ray queries, which give true lengths only
 * while normal stays unit length.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace sc {

namespace {

Vec3 unitOrUp(const Vec3& v) { return glm::dot(v, v) > 1e-15f ? glm::normalize(v) : kUp; }

}  // namespace

// normal is declared before distance, so the dot product already sees the unit normal: (0, 2, 0)
// through (0, 3, 0) stores distance -3.
Plane::Plane(const Vec3& planeNormal, const Vec3& pointOnPlane)
    : normal(unitOrUp(planeNormal)), distance(-glm::dot(normal, pointOnPlane)) {}

Plane::Plane(const Vec3& planeNormal, float distanceFromOrigin)
    : normal(unitOrUp(planeNormal)), distance(distanceFromOrigin) {}

float Plane::signedDistanceTo(const Vec3& point) const {
  return glm::dot(normal, point) + distance;
}

Vec3 Plane::closestPoint(const Vec3& point) const {
  return point - normal * signedDistanceTo(point);
}

std::optional<float> Plane::intersect(const Ray& ray) const {
  const float approach = glm::dot(normal, ray.direction);
  // A ray with a zero direction also ends here.
  if (std::fabs(approach) < 1e-6f) return std::nullopt;
  const float along = -signedDistanceTo(ray.origin) / approach;
  if (along < 0.0f) return std::nullopt;
  return along;
}

}  // namespace sc
