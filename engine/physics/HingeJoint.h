#pragma once
// Hinges the RigidBody on this object to another body, or to a fixed point in the world, so that
// they only turn about one axis through a shared anchor. The hinge is made when both bodies are
// in the physics world, from their poses at that moment (the angle is 0 there); while either is
// out, it waits. The two hinged bodies do not collide with each other.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <memory>
#include <optional>

class btHingeConstraint;

namespace sc {

class PhysicsWorld;
class RigidBody;

class HingeJoint final : public Component {
 public:
  HingeJoint();
  ~HingeJoint() override;

  // Null (the default) hinges this body to the world at the anchor.
  RigidBody* connectedBody() const { return connected_.get(); }
  void setConnectedBody(RigidBody* body);
  // The pivot, in this object's local space.
  Vec3 anchor() const { return anchor_; }
  void setAnchor(Vec3 localPoint);
  // The axis it turns about, in this object's local space (default +x).
  Vec3 axis() const { return axis_; }
  void setAxis(Vec3 localAxis);

  // Keeps the angle within [minDegrees, maxDegrees].
  void setLimits(float minDegrees, float maxDegrees);
  void clearLimits();
  bool hasLimits() const { return limits_.has_value(); }
  // Drives the hinge at targetDegreesPerSecond with at most maxTorque (newton metres).
  void setMotor(float targetDegreesPerSecond, float maxTorque);
  void clearMotor();
  bool hasMotor() const { return motor_.has_value(); }

  bool isConnected() const { return constraint_ != nullptr; }
  // Degrees turned since the hinge was made; 0 while it is not.
  float angle() const;

 protected:
  void onLiveChanged(bool live) override;

 private:
  friend class PhysicsWorld;

  struct Limits {
    float minDegrees;
    float maxDegrees;
  };
  struct Motor {
    float degreesPerSecond;
    float maxTorque;
  };

  // The Bullet hinge between the two bodies, or null while one of them is not in the world.
  std::unique_ptr<btHingeConstraint> createConstraint() const;
  void applyLimitsAndMotor();
  void rebuild();

  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btHingeConstraint> constraint_;
  Ref<RigidBody> connected_;
  Vec3 anchor_{0.0f};
  Vec3 axis_ = kRight;
  std::optional<Limits> limits_;
  std::optional<Motor> motor_;
  mutable bool warnedAboutBody_ = false;
};

}  // namespace sc
