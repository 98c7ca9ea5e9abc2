/*
 * Holds a box's edge lengths, kept finite and non-negative, and turns them into a Bullet box shape
 * and local bounds.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/ShapeLimits.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace sc {

BoxCollider::BoxCollider(Vec3 size) : size_(isFinite(size) ? glm::abs(size) : Vec3(1.0f)) {}

void BoxCollider::setSize(Vec3 size) {
  if (!isFinite(size)) {
    log::warn("physics: box size of \"{}\" is not finite; kept the old one", gameObject().name());
    return;
  }
  size_ = glm::abs(size);
  shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(const Vec3& worldScale) const {
  // Bullet takes half extents: an edge of 2 at scale -3 gives 3. The floor keeps a flattened box
  // from reaching zero thickness.
  const Vec3 halfExtents = glm::max(size_ * glm::abs(worldScale) * 0.5f, Vec3(kSmallestExtent));
  return std::make_unique<btBoxShape>(bullet::toBt(halfExtents));
}

Bounds BoxCollider::localBounds() const { return {center(), size_ * 0.5f}; }

}  // namespace sc
