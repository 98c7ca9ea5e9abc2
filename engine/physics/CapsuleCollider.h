#pragma once
// A capsule collider: a cylinder with half-sphere caps along one local axis. `height` is the
// whole length, caps included; a height below twice the radius makes it a sphere.

#include "engine/physics/Collider.h"

namespace sc {

class CapsuleCollider final : public Collider {
 public:
  enum class Axis { X, Y, Z };

  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y);

  float radius() const { return radius_; }
  float height() const { return height_; }
  Axis axis() const { return axis_; }
  // Negative values count as their size; non-finite ones are logged and ignored.
  void setRadius(float radius);
  void setHeight(float height);
  void setAxis(Axis axis);

 protected:
  std::unique_ptr<btCollisionShape> createShape(const Vec3& worldScale) const override;
  Bounds localBounds() const override;

 private:
  int axisIndex() const { return static_cast<int>(axis_); }

  float radius_;
  float height_;
  Axis axis_;
};

}  // namespace sc
