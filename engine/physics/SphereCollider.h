#pragma once
// A sphere collider around center(); the radius grows with the largest axis of the world scale.

#include "engine/physics/Collider.h"

namespace sc {

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f);

  float radius() const { return radius_; }
  // A negative radius counts as its size; a non-finite one is logged and ignored.
  void setRadius(float radius);

  Bounds bounds() const override;

 protected:
  std::unique_ptr<btCollisionShape> createShape(const Vec3& worldScale) const override;
  Bounds localBounds() const override;

 private:
  float radius_;
};

}  // namespace sc
