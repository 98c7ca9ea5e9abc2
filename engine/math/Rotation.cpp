/*
 * Converts between Euler angles, axis turns, direction pairs and quaternions, and measures and
 * blends rotations. Degenerate input, such as a zero axis or a zero quaternion, is caught before
 * any division and mostly becomes the identity. Blending runs through slerpUnclamped: slerp only
 * clamps t first, and rotateTowards turns its degree limit into a t by way of angleBetween.
 */
#include "engine/math/Rotation.h"

#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

constexpr float kTinySquared = 1e-15f;

// Below this cos(pitch) the pose is treated as gimbal locked; it sits well above the noise a
// float quaternion carries at an exact 90 degree pitch.
constexpr double kGimbalLockCosine = 1e-6;

// fmod keeps the sign of its input, so -90 stays -90 and then becomes 270. A double just below 360
// can round up to 360 as a float, which the last line folds back to 0.
float wrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  return (result >= 360.0f ? 0.0f : result) + 0.0f;  // + 0 turns -0 into 0
}

Quat normalizedOrIdentity(const Quat& q) {
  const float lengthSquared = glm::dot(q, q);
  // Written as a negated comparison so that a NaN length also gives the identity.
  if (!(lengthSquared > kTinySquared)) return identityRotation();
  return q * (1.0f / std::sqrt(lengthSquared));
}

Vec3 anyPerpendicularPreferringUp(const Vec3& unitDirection) {
  Vec3 axis = kUp - unitDirection * glm::dot(kUp, unitDirection);
  // Nothing is left of kUp when the direction is nearly vertical, so the axis is taken from kRight
  // instead.
  if (glm::dot(axis, axis) < 1e-6f) axis = kRight - unitDirection * glm::dot(kRight, unitDirection);
  return glm::normalize(axis);
}

}  // namespace

Quat rotationFromEuler(const Vec3& degrees) {
  return rotationFromEuler(degrees.x, degrees.y, degrees.z);
}

Quat rotationFromEuler(float x, float y, float z) {
  const Quat yaw = rotationAboutAxis(y, kUp);
  const Quat pitch = rotationAboutAxis(x, kRight);
  const Quat roll = rotationAboutAxis(z, kForward);
  return glm::normalize(yaw * pitch * roll);
}

Vec3 eulerFromRotation(const Quat& rotation) {
  const Quat unit = normalizedOrIdentity(rotation);
  const double w = unit.w, x = unit.x, y = unit.y, z = unit.z;

  // The entries of R = Ry * Rx * Rz this needs (row, column).
  const double r02 = 2.0 * (x * z + w * y);
  const double r22 = 1.0 - 2.0 * (x * x + y * y);
  const double r10 = 2.0 * (x * y + w * z);
  const double r11 = 1.0 - 2.0 * (x * x + z * z);
  const double r12 = 2.0 * (y * z - w * x);
  const double r00 = 1.0 - 2.0 * (y * y + z * z);
  const double r20 = 2.0 * (x * z - w * y);

  // r10 and r11 are cos(pitch) times the sine and cosine of roll, so their hypotenuse is
  // |cos(pitch)|. Being non-negative, it keeps pitch within -90 to 90 before wrapping; a pitch of
  // 100 comes back as 80 with yaw and roll turned by 180.
  const double cosPitch = std::hypot(r10, r11);
  const double pitch = std::atan2(-r12, cosPitch);
  double yaw = 0.0;
  double roll = 0.0;
  if (cosPitch > kGimbalLockCosine) {
    yaw = std::atan2(r02, r22);
    roll = std::atan2(r10, r11);
  } else {
    // With roll fixed at 0, the first column of R is (cos(yaw), 0, -sin(yaw)), which still holds
    // the whole turn.
    yaw = std::atan2(-r20, r00);
  }
  constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
  return {wrapDegrees(pitch * kToDegrees), wrapDegrees(yaw * kToDegrees),
          wrapDegrees(roll * kToDegrees)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::dot(forward, forward) < kTinySquared) return identityRotation();
  const Vec3 unitForward = glm::normalize(forward);
  const Vec3 right = glm::cross(up, unitForward);
  // The cross product vanishes when up is parallel to forward or zero, leaving no right axis to
  // normalize.
  if (glm::dot(right, right) < 1e-12f) return fromToRotation(kForward, unitForward);

  const Vec3 unitRight = glm::normalize(right);
  const glm::mat3 basis(unitRight, glm::cross(unitForward, unitRight), unitForward);
  return glm::normalize(glm::quat_cast(basis));
}

Quat rotationAboutAxis(float degrees, const Vec3& axis) {
  if (glm::dot(axis, axis) < kTinySquared) return identityRotation();
  const float halfAngle = degrees * kDegToRad * 0.5f;
  return {std::cos(halfAngle), glm::normalize(axis) * std::sin(halfAngle)};
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
  if (glm::dot(from, from) < kTinySquared || glm::dot(to, to) < kTinySquared) {
    return identityRotation();
  }
  const Vec3 a = glm::normalize(from);
  const Vec3 b = glm::normalize(to);
  const Vec3 halfway = a + b;
  // Opposite directions cancel in the sum. A quaternion with w = 0 is a half turn about its vector
  // part.
  if (glm::dot(halfway, halfway) < 1e-10f) return {0.0f, anyPerpendicularPreferringUp(a)};
  // The rotation by twice the angle between a and the halfway vector is the one from a to b.
  const Vec3 unitHalfway = glm::normalize(halfway);
  return glm::normalize(Quat(glm::dot(a, unitHalfway), glm::cross(a, unitHalfway)));
}

float angleBetween(const Quat& a, const Quat& b) {
  // For unit quaternions this has w = cos(half angle) and a vector part of length sin(half angle).
  // Taking |w| makes q and -q count as the same turn and keeps the result at or below 180.
  const Quat relative = glm::inverse(normalizedOrIdentity(a)) * normalizedOrIdentity(b);
  const float sinHalf = glm::length(Vec3(relative.x, relative.y, relative.z));
  return 2.0f * std::atan2(sinHalf, std::fabs(relative.w)) * kRadToDeg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = angleBetween(from, to);
  // Avoids dividing by zero below. Otherwise a limit of 30 on a 90 degree turn gives t = 1/3, and
  // the cap at 1 prevents overshooting.
  if (angle == 0.0f) return normalizedOrIdentity(to);
  return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat slerp(const Quat& a, const Quat& b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

Quat slerpUnclamped(const Quat& a, const Quat& b, float t) {
  const Quat start = normalizedOrIdentity(a);
  Quat end = normalizedOrIdentity(b);
  if (glm::dot(start, end) < 0.0f) end = -end;  // q and -q are the same turn; take the shorter way
  // The chord form of the angle stays accurate for nearly equal rotations, where acos does not.
  const float angle = 2.0f * std::atan2(glm::length(end - start), glm::length(end + start));
  const float sinAngle = std::sin(angle);
  // The weights below divide by sinAngle, so nearly equal rotations are blended linearly and
  // normalized again.
  if (sinAngle < 1e-6f) return normalizedOrIdentity(start + (end - start) * t);

  const float startWeight = std::sin((1.0f - t) * angle) / sinAngle;
  const float endWeight = std::sin(t * angle) / sinAngle;
  return normalizedOrIdentity(start * startWeight + end * endWeight);
}

}  // namespace sc
