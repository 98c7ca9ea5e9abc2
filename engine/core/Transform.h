#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy. Every object has
// exactly one, created with it. World values are derived from the parent chain on demand.

#include "engine/core/Component.h"
#include "engine/math/Types.h"

#include <string_view>
#include <vector>

namespace sc {

class Transform final : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s) { localScale_ = s; }

  // Euler angles in degrees, applied z, then x, then y.
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(Vec3 degrees);
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 degrees);

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  void setPositionAndRotation(Vec3 position, Quat rotation);
  // The world scale, ignoring any skew a rotated, unevenly scaled parent introduces.
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void setForward(Vec3 direction);

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const;
  Vec3 transformVector(Vec3 local) const;

  void translate(Vec3 delta, bool inWorldSpace = false);
  void rotate(Vec3 eulerDegrees, bool inWorldSpace = false);
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 target, Vec3 worldUp = kUp);

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default; a parent in another scene moves the object to that scene.
  void setParent(Transform* parent, bool keepWorldPose = true);
  Transform* root();
  bool isChildOf(const Transform& other) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or a path of names separated by '/'.
  Transform* find(std::string_view path) const;

  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();

 private:
  friend class GameObject;
  friend class World;
  void detachFromParent();

  Vec3 localPosition_{0.0f};
  Quat localRotation_ = identityRotation();
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace sc
