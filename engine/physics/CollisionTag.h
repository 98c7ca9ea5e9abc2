#pragma once
// What the physics world knows about one Bullet collision object: whose it is and how it may
// pair up. Every object we add carries one as its user pointer; objects without one (particle
// bodies) take part in no pairs and no queries.

#include <cstddef>
#include <vector>

namespace sc {

class Collider;
class RigidBody;

struct CollisionTag {
  enum class Kind { Collider, Body };

  Kind kind = Kind::Collider;
  // Kind::Collider: the collider the object stands for.
  Collider* collider = nullptr;
  // The body the object moves with (for Kind::Body, the body itself).
  RigidBody* body = nullptr;
  // Kind::Body: the colliders of the body's compound shape, in child order.
  const std::vector<Collider*>* members = nullptr;
  bool trigger = false;
  // Moved by the solver (a non-kinematic body).
  bool dynamic = false;
  int layer = 0;

  // The collider behind a contact or hit on this object; childIndex picks the compound child.
  Collider* colliderAt(int childIndex) const {
    if (kind == Kind::Collider) return collider;
    if (!members || childIndex < 0 || childIndex >= static_cast<int>(members->size())) return nullptr;
    return (*members)[static_cast<std::size_t>(childIndex)];
  }
};

}  // namespace sc
