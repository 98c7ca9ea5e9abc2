#pragma once
// Limits shared by the collider shapes.

#include "engine/math/Types.h"

#include <cmath>

namespace sc {

// Bullet needs some thickness; thinner shapes are given this much (metres).
inline constexpr float kSmallestExtent = 1.0e-4f;

inline bool isFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline float largestComponent(const Vec3& v) {
  return std::fmax(std::fmax(std::fabs(v.x), std::fabs(v.y)), std::fabs(v.z));
}

}  // namespace sc
