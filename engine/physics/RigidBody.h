#pragma once
// A body the simulation moves: its object's Transform is written back after every fixed step.
// The solid colliders on its object and below it (down to the next body) form its shape.
//
// A kinematic body is not moved by forces; it goes where its Transform or movePosition/
// moveRotation put it and pushes dynamic bodies out of the way. Setting the Transform of any
// body teleports it at the next fixed step.
//
// Units: metres, kilograms, seconds; angular velocity in radians per second about world axes.
// Drag takes drag × fixed step of the velocity away each step (angular drag likewise).

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/CollisionTag.h"

#include <memory>
#include <optional>
#include <vector>

class btCompoundShape;
class btRigidBody;

namespace sc {

class Collider;
class PhysicsWorld;

class RigidBody final : public Component {
  friend class HingeJoint;
  friend class ParticleBody;

 public:
  // Constraint mask bits; combine with |. Frozen axes are world axes.
  enum Constraint : int {
    kUnlocked = 0,
    kLockPositionX = 2,
    kLockPositionY = 4,
    kLockPositionZ = 8,
    kLockRotationX = 16,
    kLockRotationY = 32,
    kLockRotationZ = 64,
    kLockPosition = kLockPositionX | kLockPositionY | kLockPositionZ,
    kLockRotation = kLockRotationX | kLockRotationY | kLockRotationZ,
    kLockAll = kLockPosition | kLockRotation,
  };

  RigidBody();
  ~RigidBody() override;

  float mass() const { return mass_; }
  // Must be positive and finite; anything else is logged and ignored.
  void setMass(float mass);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool usesGravity() const { return useGravity_; }
  void setUseGravity(bool useGravity);

  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 radiansPerSecond);
  // The spin is clamped to this after every step (default 7).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  int constraints() const { return constraints_; }
  void setConstraints(int mask);

  // Where the simulation has the body (its Transform is the same after each step).
  Vec3 position() const;
  Quat rotation() const;
  // Moves the body at the next fixed step: a kinematic body travels there (with the velocity
  // that takes), a dynamic one is placed there keeping its velocity.
  void movePosition(Vec3 position);
  void moveRotation(Quat rotation);

  void addForce(Vec3 force);
  void addImpulse(Vec3 impulse);
  void addTorque(Vec3 torque);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

 protected:
  void onLiveChanged(bool live) override;

 private:
  friend class PhysicsWorld;

  // Flags, mass and gravity for the kinematic setting; the body must be out of the world.
  void configure();
  void updateMassProperties();
  void applyGravity();
  // Frozen axes keep no velocity, whatever set it.
  void holdFrozenAxes();

  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> members_;
  CollisionTag tag_;
  // The Transform as it was after the last step; a difference means someone moved it.
  Vec3 syncedPosition_{0.0f};
  Quat syncedRotation_ = identityRotation();
  std::optional<Vec3> pendingPosition_;
  std::optional<Quat> pendingRotation_;
  // A kinematic body moved by movePosition/moveRotation writes its pose back after the step.
  bool writeBackPending_ = false;

  float mass_ = 1.0f;
  bool kinematic_ = false;
  bool useGravity_ = true;
  float maxAngularVelocity_ = 7.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  int constraints_ = kUnlocked;
};

}  // namespace sc
