/*
 * Derives world-space poses from local values by walking up the parent chain, and turns
 * world-space requests back into local ones. What is stored is relative to the parent, so a world
 * read costs one recursion per ancestor and moving a parent needs no update of its children. The
 * world setters first undo the parent's part and then write the local field. The parent pointer
 * and the parent's child list hold the same link from both ends, so reparenting changes them
 * together before the GameObject refreshes its active state and lifecycle.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

#include <algorithm>

namespace sc {

void Transform::setLocalRotation(Quat q) { localRotation_ = glm::normalize(q); }

Vec3 Transform::localEulerAngles() const { return eulerFromRotation(localRotation_); }
void Transform::setLocalEulerAngles(Vec3 degrees) { localRotation_ = rotationFromEuler(degrees); }
Vec3 Transform::eulerAngles() const { return eulerFromRotation(rotation()); }
void Transform::setEulerAngles(Vec3 degrees) { setRotation(rotationFromEuler(degrees)); }

Vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  // The local position is relative to the parent, so the world point is first carried into the
  // parent's space.
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quat world) {
  world = glm::normalize(world);
  // Solves parent * local = world for the local part. Normalizing again keeps rounding in the
  // product from pulling the quaternion off unit length.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

void Transform::setPositionAndRotation(Vec3 position, Quat rotation) {
  setPosition(position);
  setRotation(rotation);
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::setForward(Vec3 direction) { setRotation(lookRotation(direction, kUp)); }

Mat4 Transform::localToWorld() const {
  // Translation * rotation * scale, written out: the rotation's columns scaled, then the offset.
  Mat4 local = glm::mat4_cast(localRotation_);
  // glm stores matrices by column, so scaling the first column by the x scale equals multiplying
  // by a scale matrix on the right.
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = Vec4(localPosition_, 1.0f);
  return parent_ ? parent_->localToWorld() * local : local;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::transformPoint(Vec3 local) const {
  // Scale, rotation, then offset. With scale 2, no rotation and offset (5,0,0), the local point
  // (1,0,0) becomes (7,0,0) in the parent's space.
  Vec3 p = localRotation_ * (localScale_ * local) + localPosition_;
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  // Ancestors are undone first, from the root down, which is the reverse of transformPoint.
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec3 unrotated = glm::inverse(localRotation_) * (p - localPosition_);
  // A zero scale flattens its axis, so no local value can be recovered there; 0 is returned
  // instead of an infinity or NaN.
  auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
  return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
          safeDivide(unrotated.z, localScale_.z)};
}

Vec3 Transform::inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

Vec3 Transform::transformVector(Vec3 local) const {
  Vec3 v = localRotation_ * (localScale_ * local);
  return parent_ ? parent_->transformVector(v) : v;
}

void Transform::translate(Vec3 delta, bool inWorldSpace) {
  // A local delta is turned by the rotation but not scaled, so its length in world units stays the
  // same.
  setPosition(position() + (inWorldSpace ? delta : transformDirection(delta)));
}

void Transform::rotate(Vec3 eulerDegrees, bool inWorldSpace) {
  Quat delta = rotationFromEuler(eulerDegrees);
  // Multiplying on the left turns about the world axes, on the right about the object's own axes.
  if (inWorldSpace)
    setRotation(delta * rotation());
  else
    setLocalRotation(localRotation_ * delta);
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  setPosition(point + delta * (position() - point));
  setRotation(delta * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 direction = target - position();
  // This is a squared length: a target closer than about 1e-6 units gives no usable direction, so
  // the rotation stays as it is.
  if (glm::dot(direction, direction) < 1e-12f) return;
  setRotation(lookRotation(direction, worldUp));
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  gameObject().refreshActiveInHierarchy();
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->isChildOf(*this))) return;  // would make a loop
  // Read before the unlink, because afterwards these values would be computed without the old
  // parent.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  detachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    gameObject().refreshActiveInHierarchy();
    world().moveToSceneOf(gameObject(), parent->gameObject());
  }
  if (keepWorldPose) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. Under a zero parent scale
    // the world value is stored unchanged.
    auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : v; };
    localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)};
  }
  gameObject().refreshHierarchyLifecycle();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// The walk starts at the object itself, so it counts as its own child.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // A failed search below one child moves on to the next, so for "Arm/Hand" a second "Arm" is
    // tried when the first has no "Hand".
    if (Transform* found = c->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return gameObject().rootIndex();
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts positions after the removal. Moving A to 2 in A, B, C leaves B, C and then
  // gives B, C, A; larger values clamp to that same end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::setAsLastSibling() {
  if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace sc
