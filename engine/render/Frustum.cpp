#include "engine/render/Frustum.h"

namespace sc {

namespace {

Vec4 row(const Mat4& m, int index) { return {m[0][index], m[1][index], m[2][index], m[3][index]}; }

Vec4 normalized(const Vec4& plane) {
  const float length = glm::length(Vec3(plane));
  return length > 0.0f ? plane / length : plane;
}

float signedDistance(const Vec4& plane, const Vec3& point) { return glm::dot(Vec3(plane), point) + plane.w; }

}  // namespace

// A point is inside when -w <= x, y, z <= w in clip space; each inequality is one plane.
Frustum::Frustum(const Mat4& viewProjection) {
  const Vec4 w = row(viewProjection, 3);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 r = row(viewProjection, axis);
    planes_[static_cast<std::size_t>(axis * 2)] = normalized(w + r);
    planes_[static_cast<std::size_t>(axis * 2 + 1)] = normalized(w - r);
  }
}

bool Frustum::intersects(const Bounds& box) const {
  for (const Vec4& plane : planes_) {
    const float reach = glm::dot(box.extents, glm::abs(Vec3(plane)));
    if (signedDistance(plane, box.center) < -reach) return false;
  }
  return true;
}

}  // namespace sc
