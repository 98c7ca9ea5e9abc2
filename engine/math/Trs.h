#pragma once
// Translation-rotation-scale matrices: a point is scaled first, then rotated, then moved.

#include "engine/math/Types.h"

namespace sc {

struct TrsParts {
  Vec3 translation{0.0f};
  Quat rotation = identityRotation();
  Vec3 scale{1.0f};
};

Mat4 composeTrs(const Vec3& translation, const Quat& rotation, const Vec3& scale);
Mat4 composeTrs(const TrsParts& parts);

// Splits a matrix built by composeTrs back into its parts. A mirroring matrix reports a
// negative x scale. Shear is dropped. An axis scaled to zero is rebuilt from the other two;
// with two or more such axes the rotation is the identity.
TrsParts decomposeTrs(const Mat4& matrix);

Vec3 transformPoint(const Mat4& matrix, const Vec3& point);
// Applies rotation and scale only, as for directions and offsets.
Vec3 transformVector(const Mat4& matrix, const Vec3& vector);

}  // namespace sc
