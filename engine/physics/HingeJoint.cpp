/*
 * Makes a Bullet hinge from a local anchor and axis and keeps its limits and motor current. A new
 * body, anchor or axis goes through rebuild, because the frames are fixed when the hinge is made;
 * limits and motor are applied to the hinge in place, or just stored while there is none.
 * createConstraint only returns the hinge, so its caller must store it in constraint_ before
 * applyLimitsAndMotor can have an effect.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeLimits.h"

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>

namespace sc {
namespace {

// A frame at the anchor whose z axis (Bullet's hinge axis) is the hinge axis.
btTransform hingeFrame(const Vec3& anchor, const Vec3& axis) {
  const btVector3 z = bullet::toBt(axis);
  btVector3 x;
  btVector3 y;
  // Fills x and y with two unit vectors perpendicular to z, which must itself have unit length.
  btPlaneSpace1(z, x, y);
  // btMatrix3x3 takes its values row by row, so the vectors are interleaved to end up as columns.
  // For the axis (1, 0, 0) the third column is (1, 0, 0).
  const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  return btTransform(basis, bullet::toBt(anchor));
}

}  // namespace

HingeJoint::HingeJoint() = default;

HingeJoint::~HingeJoint() {
  if (physics_) physics_->removeJoint(*this);
}

void HingeJoint::setConnectedBody(RigidBody* body) {
  connected_ = body;
  rebuild();
}

void HingeJoint::setAnchor(Vec3 localPoint) {
  if (!isFinite(localPoint)) {
    log::warn("physics: hinge anchor of \"{}\" is not finite; kept the old one", gameObject().name());
    return;
  }
  anchor_ = localPoint;
  rebuild();
}

void HingeJoint::setAxis(Vec3 localAxis) {
  // A zero vector has to be caught here, since normalizing it would divide by zero.
  if (!isFinite(localAxis) || glm::dot(localAxis, localAxis) == 0.0f) {
    log::warn("physics: hinge axis of \"{}\" is not a direction; kept the old one", gameObject().name());
    return;
  }
  axis_ = glm::normalize(localAxis);
  rebuild();
}

void HingeJoint::setLimits(float minDegrees, float maxDegrees) {
  // Equal limits pass the check and hold the hinge at that one angle.
  if (!std::isfinite(minDegrees) || !std::isfinite(maxDegrees) || minDegrees > maxDegrees) {
    log::warn("physics: hinge limits {}..{} of \"{}\" are not a range; ignored", minDegrees, maxDegrees,
              gameObject().name());
    return;
  }
  limits_ = Limits{minDegrees, maxDegrees};
  applyLimitsAndMotor();
}

void HingeJoint::clearLimits() {
  limits_.reset();
  applyLimitsAndMotor();
}

void HingeJoint::setMotor(float targetDegreesPerSecond, float maxTorque) {
  if (!std::isfinite(targetDegreesPerSecond) || !std::isfinite(maxTorque) || maxTorque < 0.0f) {
    log::warn("physics: hinge motor of \"{}\" ({} deg/s, torque {}) is not usable; ignored", gameObject().name(),
              targetDegreesPerSecond, maxTorque);
    return;
  }
  motor_ = Motor{targetDegreesPerSecond, maxTorque};
  applyLimitsAndMotor();
}

void HingeJoint::clearMotor() {
  motor_.reset();
  applyLimitsAndMotor();
}

float HingeJoint::angle() const { return constraint_ ? constraint_->getHingeAngle() * kRadToDeg : 0.0f; }

void HingeJoint::onLiveChanged(bool live) {
  if (live)
    world().system<PhysicsWorld>().addJoint(*this);
  else if (physics_)
    physics_->removeJoint(*this);
}

std::unique_ptr<btHingeConstraint> HingeJoint::createConstraint() const {
  const RigidBody* own = gameObject().getComponent<RigidBody>();
  if (!own) {
    // Warns once per joint: the flag is not reset, so repeated attempts to make the hinge stay
    // quiet.
    if (!warnedAboutBody_) log::warn("physics: hinge on \"{}\" has no RigidBody to turn", gameObject().name());
    warnedAboutBody_ = true;
    return nullptr;
  }
  const RigidBody* other = connected_.get();
  // A null other has two meanings. With a null handle no body was asked for and the hinge goes to
  // the world; with a set handle the body is gone, and the joint must wait instead of pinning
  // itself to the world.
  const bool expectsOther = !connected_.handle().isNull();
  if (own->physics_ != physics_ || (expectsOther && (!other || other->physics_ != physics_))) return nullptr;
  if (other == own) {
    log::warn("physics: hinge on \"{}\" is connected to its own body", gameObject().name());
    return nullptr;
  }
  const btTransform world =
      hingeFrame(transform().transformPoint(anchor_), glm::normalize(transform().transformDirection(axis_)));
  btRigidBody& a = *own->body_;
  // The same world frame is expressed relative to each body, so the two frames coincide at
  // creation and the angle starts at 0.
  const btTransform inA = a.getWorldTransform().inverse() * world;
  std::unique_ptr<btHingeConstraint> hinge;
  if (!other) {
    hinge = std::make_unique<btHingeConstraint>(a, inA);
  } else {
    btRigidBody& b = *other->body_;
    hinge = std::make_unique<btHingeConstraint>(a, b, inA, b.getWorldTransform().inverse() * world);
  }
  return hinge;
}

void HingeJoint::applyLimitsAndMotor() {
  if (!constraint_) return;
  // Bullet takes radians, and treats a lower limit above the upper one as no limit.
  if (limits_)
    constraint_->setLimit(limits_->minDegrees * kDegToRad, limits_->maxDegrees * kDegToRad);
  else
    constraint_->setLimit(1.0f, -1.0f);  // Bullet's way of saying "free"
  if (motor_ && physics_)
    constraint_->enableAngularMotor(true, motor_->degreesPerSecond * kDegToRad,
                                    motor_->maxTorque * physics_->fixedDeltaTime());
  else
    constraint_->enableMotor(false);
  // A sleeping body would not respond to the new limits or motor until something else woke it.
  constraint_->getRigidBodyA().activate();
  constraint_->getRigidBodyB().activate();
}

void HingeJoint::rebuild() {
  if (physics_) physics_->refreshJoint(*this);
}

}  // namespace sc
