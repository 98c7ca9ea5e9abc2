/*
 * Hands a collider's changes on to the physics world and works out its world box. Setters store
 * the value and call shapeChanged, which asks for a rebuild only while physics_ is set, so they
 * may be used before the collider is live. Going live looks the physics world up; leaving it goes
 * through the stored pointer.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeLimits.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace sc {

Collider::Collider() = default;

Collider::~Collider() {
  if (physics_) physics_->forgetCollider(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  shapeChanged();
}

void Collider::setCenter(Vec3 center) {
  if (!isFinite(center)) {
    log::warn("physics: collider center of \"{}\" is not finite; kept the old one", gameObject().name());
    return;
  }
  center_ = center;
  shapeChanged();
}

Bounds Collider::bounds() const {
  const Bounds local = localBounds();
  const Mat4 toWorld = transform().localToWorld();
  const Vec3 lo = local.min();
  const Vec3 hi = local.max();
  Bounds result{Vec3(toWorld * Vec4(lo, 1.0f)), Vec3(0.0f)};
  // Bits 0, 1 and 2 of corner choose hi over lo for x, y and z, so 5 gives (hi.x, lo.y, hi.z).
  // Corner 0 already seeds the box.
  for (int corner = 1; corner < 8; ++corner) {
    const Vec3 p{(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z};
    result.encapsulate(Vec3(toWorld * Vec4(p, 1.0f)));
  }
  return result;
}

void Collider::shapeChanged() {
  if (physics_) physics_->rebuildCollider(*this);
}

void Collider::onLiveChanged(bool live) {
  if (live)
    world().system<PhysicsWorld>().addCollider(*this);
  else if (physics_)
    physics_->removeCollider(*this);
}

}  // namespace sc
