#pragma once

#include "engine/math/Types.h"

namespace sc {

// An axis-aligned box given by its center and half-size. Faces count as inside.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};

  static Bounds fromMinMax(const Vec3& min, const Vec3& max);

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }

  bool contains(const Vec3& point) const;
  bool intersects(const Bounds& other) const;
  // Grows the box just enough to hold point (or other).
  void encapsulate(const Vec3& point);
  void encapsulate(const Bounds& other);

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace sc
