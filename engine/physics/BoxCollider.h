#pragma once
// A box collider: `size` is the full edge length along each local axis, around center().

#include "engine/physics/Collider.h"

namespace sc {

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1.0f));

  Vec3 size() const { return size_; }
  // Negative edges count as their length; non-finite sizes are logged and ignored.
  void setSize(Vec3 size);

 protected:
  std::unique_ptr<btCollisionShape> createShape(const Vec3& worldScale) const override;
  Bounds localBounds() const override;

 private:
  Vec3 size_;
};

}  // namespace sc
