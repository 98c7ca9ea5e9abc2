#pragma once
// The six planes bounding what a camera sees, taken from its view-projection matrix, for
// throwing out what lies wholly outside before it is drawn.

#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

#include <array>

namespace sc {

class Frustum {
 public:
  // Clip depth -1..1; planes face inwards.
  explicit Frustum(const Mat4& viewProjection);

  // False only when the box lies wholly outside some plane; boxes near corners may pass.
  bool intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace sc
