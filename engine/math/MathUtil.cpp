/*
 * Implements scalar and vector math without keeping state; the springs store theirs in the
 * caller's velocity. The clamped interpolations limit t and pass it to lerpUnclamped, the angle
 * and bounce helpers build on repeat, and the float to int conversions round in double and end in
 * saturateToInt. Degenerate input is mostly caught by an early return ahead of a division.
 */
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace sc {

namespace {

// Casting NaN or an out-of-range value to int is undefined, so both are handled before the cast.
// The limits are compared in double because a float cannot hold INT_MAX exactly.
int saturateToInt(double integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (integral <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(integral);
}

// Cheap stand-in for exp(-x) that keeps the spring stable for any step size.
float springDecay(float omegaTimesDelta) {
  // For x >= 0 the divisor is at least 1, so the decay never exceeds 1. At x = 1 it is 1 / 2.715 =
  // 0.3683, against 0.3679 for exp(-1).
  const float x = omegaTimesDelta;
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

// The lower limit is applied last, so it wins when the limits are crossed. NaN fails both
// comparisons and comes back unchanged.
float clamp(float value, float min, float max) {
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

int clamp(int value, int min, int max) {
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerpUnclamped(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
Vec4 lerpUnclamped(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * t; }
Color lerpUnclamped(const Color& a, const Color& b, float t) {
  return {lerpUnclamped(a.r, b.r, t), lerpUnclamped(a.g, b.g, t), lerpUnclamped(a.b, b.b, t),
          lerpUnclamped(a.a, b.a, t)};
}

float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Vec4 lerp(const Vec4& a, const Vec4& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
Color lerp(const Color& a, const Color& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

float inverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  // Also works with a above b: inverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
  return clamp01((value - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
  // Returning target itself, not a sum, makes the last step land exactly. A negative maxDelta
  // moves away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 delta = target - current;
  const float length = glm::length(delta);
  // The zero test matters for a negative maxDelta, where the division below would otherwise be by
  // zero.
  if (length <= maxDelta || length == 0.0f) return target;
  return current + delta / length * maxDelta;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = springDecay(omega * deltaTime);

  // Speed is limited by shortening the gap the spring sees. From 0 to 100 with maxSpeed 10 and
  // smoothTime 0.5, maxChange is 5, so this step aims at 5.
  const float maxChange = maxSpeed * smoothTime;
  const float change = clamp(current - target, -maxChange, maxChange);
  const float reachableTarget = current - change;

  // pull needs the old velocity, so it comes before the update. From 0 to 10 at rest, with
  // smoothTime 1, deltaTime 0.5 and no speed limit: omega 2, decay 0.368, change -10, pull -10,
  // giving velocity 7.37 and result 2.63.
  const float pull = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * pull) * decay;
  float result = reachableTarget + (change + pull) * decay;

  // Compares with the real target, not the shortened one. On a downward move both sides are false
  // once result reaches or passes target, which counts as overshooting.
  const bool overshot = (target - current > 0.0f) == (result > target);
  if (overshot) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = springDecay(omega * deltaTime);

  // Limits the length rather than each axis, so the direction to the target is kept.
  const Vec3 change = clampMagnitude(current - target, maxSpeed * smoothTime);
  const Vec3 reachableTarget = current - change;

  const Vec3 pull = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * pull) * decay;
  Vec3 result = reachableTarget + (change + pull) * decay;

  // A positive dot product means result lies beyond target along the direction of travel.
  const bool overshot = glm::dot(target - current, result - target) > 0.0f;
  if (overshot) {
    result = target;
    velocity = Vec3(0.0f);
  }
  return result;
}

float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  // At t = 0.25 the weight is 0.0625 * 2.5 = 0.156.
  return lerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float repeat(float t, float length) {
  // Written as a negation so that a NaN length also returns 0.
  if (!(length > 0.0f)) return 0.0f;
  // floor, unlike truncation, wraps negatives upwards: repeat(-30, 360) is -30 + 360 = 330.
  const float wrapped = t - std::floor(t / length) * length;
  // Rounding can land exactly on length (or NaN for infinite t); both mean the start.
  return (wrapped >= 0.0f && wrapped < length) ? wrapped : 0.0f;
}

float pingPong(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // Folds a wrap of twice the length: pingPong(7, 5) is 5 - |7 - 5| = 3.
  return length - std::fabs(repeat(t, 2.0f * length) - length);
}

float deltaAngle(float current, float target) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  float delta = repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

bool approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
  return std::fabs(a - b) <= tolerance;
}

float sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float angleBetween(const Vec3& from, const Vec3& to) {
  constexpr float kTinySquared = 1e-15f;
  if (glm::dot(from, from) < kTinySquared || glm::dot(to, to) < kTinySquared) return 0.0f;
  // atan2 keeps precision near 0 and 180 degrees, where acos of the dot product does not.
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float angle = angleBetween(from, to);
  // The axis only decides the sign; the angle is not measured in the plane across it.
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

Vec3 projectOnPlane(const Vec3& vector, const Vec3& normal) {
  const float normalSquared = glm::dot(normal, normal);
  if (normalSquared < 1e-15f) return vector;
  // Dividing by the squared length replaces normalising: (3, 4, 0) with normal (0, 2, 0) loses 2 *
  // normal and becomes (3, 0, 0).
  return vector - normal * (glm::dot(vector, normal) / normalSquared);
}

Vec3 reflect(const Vec3& direction, const Vec3& unitNormal) {
  // The normal enters twice, so one of length 2 would subtract four times as much.
  return direction - 2.0f * glm::dot(direction, unitNormal) * unitNormal;
}

Vec3 clampMagnitude(const Vec3& vector, float maxLength) {
  const float length = glm::length(vector);
  if (length <= maxLength || length == 0.0f) return vector;
  return vector * (maxLength / length);
}

Vec2 clampMagnitude(const Vec2& vector, float maxLength) {
  const float length = glm::length(vector);
  if (length <= maxLength || length == 0.0f) return vector;
  return vector * (maxLength / length);
}

int roundHalfToEven(float value) {
  // Infinities would make the fraction below NaN, so they saturate directly.
  if (!std::isfinite(value)) return saturateToInt(value);
  const double below = std::floor(static_cast<double>(value));
  const double fraction = static_cast<double>(value) - below;
  if (fraction > 0.5) return saturateToInt(below + 1.0);
  if (fraction < 0.5) return saturateToInt(below);
  // For -2.5, below is -3 and fmod gives -1, so it counts as odd and the result is -2.
  const bool belowIsEven = std::fmod(below, 2.0) == 0.0;
  return saturateToInt(belowIsEven ? below : below + 1.0);
}

int roundToInt(float value) { return roundHalfToEven(value); }
int floorToInt(float value) { return saturateToInt(std::floor(static_cast<double>(value))); }
int ceilToInt(float value) { return saturateToInt(std::ceil(static_cast<double>(value))); }
int truncateToInt(float value) { return saturateToInt(std::trunc(static_cast<double>(value))); }

float distance(const Vec3& a, const Vec3& b) { return glm::length(b - a); }
float distance(const Vec2& a, const Vec2& b) { return glm::length(b - a); }
// Skips the square root, so compare the result with a squared range.
float distanceSquared(const Vec3& a, const Vec3& b) {
  const Vec3 d = b - a;
  return glm::dot(d, d);
}
float horizontalDistance(const Vec3& a, const Vec3& b) {
  return glm::length(Vec2(b.x - a.x, b.z - a.z));
}

}  // namespace sc
