/*
 * Builds scale-rotate-move matrices, splits them back into parts and applies them to points and
 * vectors. Splitting measures each column's length as its scale, moves any mirroring into x, and
 * then lets rotationBasis repair the unit columns before they become a quaternion.
 */
#include "engine/math/Trs.h"

#include <array>

namespace sc {

namespace {

constexpr float kTinyLength = 1e-6f;

// Turns the scaled columns into an orthonormal, right-side-up basis. Returns false when too few
// columns survive to pin down a rotation.
bool rotationBasis(std::array<Vec3, 3>& axes, const std::array<bool, 3>& present) {
  const int missingCount = !present[0] + !present[1] + !present[2];
  if (missingCount > 1) return false;
  if (missingCount == 1) {
    const int missing = !present[0] ? 0 : (!present[1] ? 1 : 2);
    // The cyclic order keeps the handedness: a missing y is rebuilt as z cross x.
    const Vec3 rebuilt = glm::cross(axes[(missing + 1) % 3], axes[(missing + 2) % 3]);
    if (glm::length(rebuilt) < kTinyLength) return false;
    axes[missing] = glm::normalize(rebuilt);
  }
  const Vec3 x = axes[0];
  // Removes the part of y that leans along x; z is then rebuilt from both, which is where shear
  // disappears.
  const Vec3 yOffAxis = axes[1] - x * glm::dot(x, axes[1]);
  if (glm::length(yOffAxis) < kTinyLength) return false;
  const Vec3 y = glm::normalize(yOffAxis);
  axes = {x, y, glm::cross(x, y)};
  return true;
}

}  // namespace

Mat4 composeTrs(const Vec3& translation, const Quat& rotation, const Vec3& scale) {
  // Normalizing keeps a rotation that is not unit length from adding scale of its own.
  const glm::mat3 turn = glm::mat3_cast(glm::normalize(rotation));
  Mat4 result(1.0f);
  for (int column = 0; column < 3; ++column)
    result[column] = Vec4(turn[column] * scale[column], 0.0f);
  result[3] = Vec4(translation, 1.0f);
  return result;
}

Mat4 composeTrs(const TrsParts& parts) {
  return composeTrs(parts.translation, parts.rotation, parts.scale);
}

TrsParts decomposeTrs(const Mat4& matrix) {
  TrsParts parts;
  parts.translation = Vec3(matrix[3]);

  std::array<Vec3, 3> axes{};
  std::array<bool, 3> present{};
  for (int column = 0; column < 3; ++column) {
    const Vec3 scaled(matrix[column]);
    parts.scale[column] = glm::length(scaled);
    present[column] = parts.scale[column] > kTinyLength;
    axes[column] = present[column] ? scaled / parts.scale[column] : Vec3(0.0f);
  }
  // A quaternion cannot hold a reflection, so the sign goes to x whichever axis was mirrored:
  // scale (2, -3, 4) comes back as (-2, 3, 4) with a different rotation that yields the same
  // matrix.
  if (glm::determinant(glm::mat3(matrix)) < 0.0f) {
    parts.scale.x = -parts.scale.x;
    axes[0] = -axes[0];
  }
  // On failure parts.rotation keeps its identity default.
  if (rotationBasis(axes, present)) {
    parts.rotation = glm::normalize(glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2])));
  }
  return parts;
}

Vec3 transformPoint(const Mat4& matrix, const Vec3& point) {
  return Vec3(matrix * Vec4(point, 1.0f));
}

Vec3 transformVector(const Mat4& matrix, const Vec3& vector) {
  return Vec3(matrix * Vec4(vector, 0.0f));
}

}  // namespace sc
