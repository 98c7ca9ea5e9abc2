#pragma once
// Scalar and vector helpers the gameplay formulas are written against. Angles are in degrees.
// Every function is total: degenerate input (zero vectors, empty ranges, NaN) yields the
// documented default instead of failing.

#include "engine/math/Types.h"

namespace sc {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// Limits value to [min, max]; with min > max the result is min.
float clamp(float value, float min, float max);
int clamp(int value, int min, int max);
float clamp01(float value);

// Linear interpolation. lerp clamps t to [0, 1]; lerpUnclamped extrapolates.
float lerp(float a, float b, float t);
Vec2 lerp(const Vec2& a, const Vec2& b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Vec4 lerp(const Vec4& a, const Vec4& b, float t);
Color lerp(const Color& a, const Color& b, float t);
float lerpUnclamped(float a, float b, float t);
Vec2 lerpUnclamped(const Vec2& a, const Vec2& b, float t);
Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t);
Vec4 lerpUnclamped(const Vec4& a, const Vec4& b, float t);
Color lerpUnclamped(const Color& a, const Color& b, float t);

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float value);

// Steps current towards target by at most maxDelta without overshooting.
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);

// Critically damped spring towards target: reaches it in roughly smoothTime seconds, never
// overshoots, never moves faster than maxSpeed (pass kUnlimitedSpeed for no limit). velocity is
// the caller's state between calls. A non-positive deltaTime leaves everything unchanged.
inline constexpr float kUnlimitedSpeed = 3.402823466e+38f;
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float maxSpeed, float deltaTime);

// Interpolates from `from` to `to` with an ease-in/ease-out (3t^2 - 2t^3) on a clamped t.
float smoothStep(float from, float to, float t);

// Wraps t into [0, length); 0 when length <= 0.
float repeat(float t, float length);
// Bounces t between 0 and length; 0 when length <= 0.
float pingPong(float t, float length);

// Shortest signed difference from current to target, in (-180, 180].
float deltaAngle(float current, float target);
// Interpolates angles along the shortest way round, t clamped.
float lerpAngle(float a, float b, float t);

// True when a and b differ by at most 1e-6, or by a relative 1e-6 for large values.
bool approximately(float a, float b);

// 1 for zero and positive values, -1 for negative ones.
float sign(float value);

// Unsigned angle between two directions in [0, 180]; 0 when either is zero.
float angleBetween(const Vec3& from, const Vec3& to);
// Angle from `from` to `to` seen about axis, in [-180, 180]. Positive follows the left-handed
// convention: turning +z to +x about +y is +90.
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

// Removes the part of vector along normal (normal need not be unit; zero normal keeps vector).
Vec3 projectOnPlane(const Vec3& vector, const Vec3& normal);
// Mirrors direction off a surface with the given unit normal.
Vec3 reflect(const Vec3& direction, const Vec3& unitNormal);
// Shortens vector to maxLength when it is longer.
Vec3 clampMagnitude(const Vec3& vector, float maxLength);
Vec2 clampMagnitude(const Vec2& vector, float maxLength);

// Float to int conversions. Results saturate at the int range; NaN gives 0.
// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
int roundHalfToEven(float value);
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);
int truncateToInt(float value);

float distance(const Vec3& a, const Vec3& b);
float distance(const Vec2& a, const Vec2& b);
float distanceSquared(const Vec3& a, const Vec3& b);
// Distance on the ground plane, ignoring height.
float horizontalDistance(const Vec3& a, const Vec3& b);

}  // namespace sc
