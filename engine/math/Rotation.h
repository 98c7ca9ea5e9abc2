#pragma once
// Rotation conventions. Space is left-handed (y up, +z forward, +x right) and angles are in
// degrees. Euler angles (x, y, z) are applied z first, then x, then y: q = qy * qx * qz, so
// (0, 90, 0) turns +z to +x and (90, 0, 0) pitches +z down to -y.
//
// Rotating a vector is glm's `q * v`; combining rotations is `outer * inner` (inner applies
// first); undoing one is glm::inverse(q). Functions here normalize what they return.

#include "engine/math/Types.h"

namespace sc {

Quat rotationFromEuler(const Vec3& degrees);
Quat rotationFromEuler(float x, float y, float z);

// Euler angles of q, each in [0, 360). At the poles (x = 90 or 270) y and z turn about the same
// axis, so z is reported as 0 and y carries the whole turn.
Vec3 eulerFromRotation(const Quat& q);

// The rotation that turns +z to forward and keeps its up as close to `up` as it can.
// A zero forward gives the identity; a forward parallel to up still gives a rotation that
// points +z along forward.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);

// Turn of `degrees` about axis (need not be unit; a zero axis gives the identity).
Quat rotationAboutAxis(float degrees, const Vec3& axis);

// The smallest turn taking direction `from` to direction `to`; identity if either is zero.
// Opposite directions turn 180 degrees about the axis closest to +y that is perpendicular.
Quat fromToRotation(const Vec3& from, const Vec3& to);

// Angle in [0, 180] of the turn that takes a to b.
float angleBetween(const Quat& a, const Quat& b);

// Turns from towards to by at most maxDegrees, stopping at to. Negative maxDegrees turns away.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Spherical interpolation along the shorter arc. slerp clamps t to [0, 1]; slerpUnclamped
// keeps turning past either end.
Quat slerp(const Quat& a, const Quat& b, float t);
Quat slerpUnclamped(const Quat& a, const Quat& b, float t);

}  // namespace sc
