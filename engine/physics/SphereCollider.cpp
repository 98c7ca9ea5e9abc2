/*
 * Turns a radius and the largest absolute axis of the world scale into a Bullet sphere and its
 * bounds, so a sphere stays round under uneven scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ShapeLimits.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>

namespace sc {

SphereCollider::SphereCollider(float radius) : radius_(std::isfinite(radius) ? std::fabs(radius) : 0.5f) {}

void SphereCollider::setRadius(float radius) {
  if (!std::isfinite(radius)) {
    log::warn("physics: sphere radius of \"{}\" is not finite; kept {}", gameObject().name(), radius_);
    return;
  }
  radius_ = std::fabs(radius);
  shapeChanged();
}

// With radius 0.5 and scale (1, -3, 2) the world radius is 1.5.
Bounds SphereCollider::bounds() const {
  const float worldRadius = radius_ * largestComponent(transform().lossyScale());
  return {transform().transformPoint(center()), Vec3(worldRadius)};
}

// A zero radius or scale still gives a sphere of kSmallestExtent.
std::unique_ptr<btCollisionShape> SphereCollider::createShape(const Vec3& worldScale) const {
  return std::make_unique<btSphereShape>(std::fmax(radius_ * largestComponent(worldScale), kSmallestExtent));
}

Bounds SphereCollider::localBounds() const { return {center(), Vec3(radius_)}; }

}  // namespace sc
