#pragma once
// A shape on a GameObject that the physics world collides, casts against and reports triggers
// for. It is in the world while it is enabled and its object is active; it takes its object's
// layer (0..31) and tag.
//
// A solid collider on or below an object with a RigidBody becomes part of that body (the nearest
// one up the hierarchy) and moves with it; it then pairs up under the body's layer (queries still
// use its own). It keeps that body until one of them leaves the world: re-parenting alone does
// not move it to another. Other colliders are static: each fixed step, before the simulation
// runs, they are moved to where their Transform now is. Triggers never push
// anything; they report OnTriggerEnter/OnTriggerExit (see PhysicsWorld.h).
// Sizes are in the object's local units and follow its world scale.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/CollisionTag.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace sc {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  // Offset of the shape from the object's origin, in local units.
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);

  // The body this collider moves with, while it is in the physics world; null for a static one.
  RigidBody* attachedBody() const { return body_; }
  // The world-space box around the shape, from its Transform as it is now.
  virtual Bounds bounds() const;

 protected:
  Collider();

  // The Bullet shape at the given world scale, centred on the origin; null when the collider
  // has nothing to collide with (the collider then stays out of the world).
  virtual std::unique_ptr<btCollisionShape> createShape(const Vec3& worldScale) const = 0;
  // The box around the shape in the object's local space, center included.
  virtual Bounds localBounds() const = 0;
  // Triangle meshes stay static geometry even under a body.
  virtual bool joinsBodies() const { return true; }
  // Derived colliders call this whenever their dimensions change.
  void shapeChanged();

  void onLiveChanged(bool live) override;

 private:
  friend class PhysicsWorld;
  friend class TriggerTracker;

  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  // Its own collision object when it does not share a body's compound shape.
  std::unique_ptr<btCollisionObject> object_;
  RigidBody* body_ = nullptr;
  CollisionTag tag_;
  // The Transform as it was last given to Bullet.
  Vec3 syncedPosition_{0.0f};
  Quat syncedRotation_ = identityRotation();
  Vec3 syncedScale_{1.0f};
  // Order of entry into the world; keeps event and result order independent of addresses.
  std::uint64_t serial_ = 0;

  bool trigger_ = false;
  Vec3 center_{0.0f};
};

}  // namespace sc
