/*
 * Holds a capsule's radius, height and axis, and derives the Bullet shape and the local bounds
 * from them. The setters store a finite, non-negative value before calling shapeChanged().
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ShapeLimits.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <cmath>

namespace sc {

CapsuleCollider::CapsuleCollider(float radius, float height, Axis axis)
    : radius_(std::isfinite(radius) ? std::fabs(radius) : 0.5f),
      height_(std::isfinite(height) ? std::fabs(height) : 2.0f),
      axis_(axis) {}

void CapsuleCollider::setRadius(float radius) {
  if (!std::isfinite(radius)) {
    log::warn("physics: capsule radius of \"{}\" is not finite; kept {}", gameObject().name(), radius_);
    return;
  }
  radius_ = std::fabs(radius);
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  if (!std::isfinite(height)) {
    log::warn("physics: capsule height of \"{}\" is not finite; kept {}", gameObject().name(), height_);
    return;
  }
  height_ = std::fabs(height);
  shapeChanged();
}

void CapsuleCollider::setAxis(Axis axis) {
  if (axis_ == axis) return;
  axis_ = axis;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(const Vec3& worldScale) const {
  const Vec3 scale = glm::abs(worldScale);
  const int along = axisIndex();
  // Caps must stay round, so uneven scale across the axis uses the larger factor. Radius 0.5 and
  // height 2 along Y at scale (1, 2, 3) give radius 1.5 and a cylinder of 4 - 3 = 1.
  const float across = std::fmax(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  const float radius = std::fmax(radius_ * across, kSmallestExtent);
  // Bullet measures the cylinder between the cap centres.
  const float cylinder = std::fmax(height_ * scale[along] - 2.0f * radius, 0.0f);
  switch (axis_) {
    case Axis::X:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case Axis::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case Axis::Y:
      break;
  }
  // Bullet's plain capsule shape runs along Y.
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

Bounds CapsuleCollider::localBounds() const {
  Vec3 extents(radius_);
  // A height below twice the radius still reaches one radius each way, matching the sphere that
  // createShape makes.
  extents[axisIndex()] = std::fmax(height_ * 0.5f, radius_);
  return {center(), extents};
}

}  // namespace sc
