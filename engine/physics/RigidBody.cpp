/*
 * Keeps one Bullet rigid body and its compound shape in step with the component's settings.
 * Setters check their input first, then either write straight to the Bullet body (velocities, axis
 * factors) or only store a value (drag, spin limit, target pose). The mass, flags and gravity all
 * depend on the kinematic setting, so configure() derives them together. A non-null physics_ is
 * taken to mean that the body is in a world, and then kinematic changes and removal go through
 * that world.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeLimits.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>

namespace sc {
namespace {

// Bullet's own thresholds would put slow bodies (under 0.8 m/s) to sleep.
constexpr float kSleepLinearSpeed = 0.05f;
constexpr float kSleepAngularSpeed = 0.05f;

// A set bit gives factor 0 and a clear one 1, so kLockPositionX | kLockPositionZ (2 | 8 = 10)
// gives (0, 1, 0).
btVector3 axisFactors(int mask, int xBit, int yBit, int zBit) {
  return {(mask & xBit) ? 0.0f : 1.0f, (mask & yBit) ? 0.0f : 1.0f, (mask & zBit) ? 0.0f : 1.0f};
}

// Zero passes, since it is a valid drag or spin limit; NaN, infinity and negative values do not.
bool isUsableRate(float value) { return std::isfinite(value) && value >= 0.0f; }

}  // namespace

// Bullet keeps raw pointers to the shape and to tag_, and tag_ points back to this object and
// members_, so the component must stay at one address. The zero inertia of the construction info
// lasts only until configure() computes the real one.
RigidBody::RigidBody() : compound_(std::make_unique<btCompoundShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
  body_ = std::make_unique<btRigidBody>(info);
  body_->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
  tag_.kind = CollisionTag::Kind::Body;
  tag_.body = this;
  tag_.members = &members_;
  body_->setUserPointer(&tag_);
  configure();
}

// The world has to let go of the body before the members, body_ among them, are destroyed.
RigidBody::~RigidBody() {
  if (physics_) physics_->removeBody(*this);
}

// On a kinematic body the new mass is only remembered: Bullet keeps seeing mass 0 until the body
// is dynamic again.
void RigidBody::setMass(float mass) {
  if (!std::isfinite(mass) || mass <= 0.0f) {
    log::warn("physics: body mass {} is not positive; kept {}", mass, mass_);
    return;
  }
  mass_ = mass;
  updateMassProperties();
}

// configure() needs the body out of the world, so while physics_ is set the world handles the
// switch. Setting the same value again returns early and so neither clears velocities nor wakes
// the body.
void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (physics_)
    physics_->refreshBody(*this);
  else
    configure();
}

void RigidBody::setUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  applyGravity();
}

Vec3 RigidBody::velocity() const { return bullet::fromBt(body_->getLinearVelocity()); }

void RigidBody::setVelocity(Vec3 velocity) {
  if (!isFinite(velocity)) {
    log::warn("physics: body velocity is not finite; kept the old one");
    return;
  }
  // The factor removes motion along frozen axes: with X locked, (3, 1, 0) becomes (0, 1, 0).
  // Without activate() a sleeping body would keep the velocity but not move.
  body_->setLinearVelocity(bullet::toBt(velocity) * body_->getLinearFactor());
  body_->activate();
}

Vec3 RigidBody::angularVelocity() const { return bullet::fromBt(body_->getAngularVelocity()); }

void RigidBody::setAngularVelocity(Vec3 radiansPerSecond) {
  if (!isFinite(radiansPerSecond)) {
    log::warn("physics: body angular velocity is not finite; kept the old one");
    return;
  }
  body_->setAngularVelocity(bullet::toBt(radiansPerSecond) * body_->getAngularFactor());
  body_->activate();
}

void RigidBody::setMaxAngularVelocity(float radiansPerSecond) {
  if (!isUsableRate(radiansPerSecond)) {
    log::warn("physics: maximum angular velocity {} is not usable; kept {}", radiansPerSecond, maxAngularVelocity_);
    return;
  }
  // The current spin is left as it is here; the limit is only stored.
  maxAngularVelocity_ = radiansPerSecond;
}

void RigidBody::setDrag(float drag) {
  if (!isUsableRate(drag)) {
    log::warn("physics: drag {} is not usable; kept {}", drag, drag_);
    return;
  }
  drag_ = drag;
}

void RigidBody::setAngularDrag(float drag) {
  if (!isUsableRate(drag)) {
    log::warn("physics: angular drag {} is not usable; kept {}", drag, angularDrag_);
    return;
  }
  angularDrag_ = drag;
}

// Bits outside kLockAll (126) are dropped, so a mask of 3 is stored as 2. The factors must be set
// before holdFrozenAxes(), which multiplies the current velocities by them.
void RigidBody::setConstraints(int mask) {
  constraints_ = mask & kLockAll;
  body_->setLinearFactor(axisFactors(constraints_, kLockPositionX, kLockPositionY, kLockPositionZ));
  body_->setAngularFactor(axisFactors(constraints_, kLockRotationX, kLockRotationY, kLockRotationZ));
  holdFrozenAxes();
}

Vec3 RigidBody::position() const { return bullet::fromBt(body_->getWorldTransform().getOrigin()); }

Quat RigidBody::rotation() const { return bullet::fromBt(body_->getWorldTransform().getRotation()); }

void RigidBody::movePosition(Vec3 position) {
  if (!isFinite(position)) {
    log::warn("physics: body target position is not finite; ignored");
    return;
  }
  // A later call replaces a target that has not been used yet.
  pendingPosition_ = position;
}

// A zero quaternion describes no rotation and is refused. Other lengths are accepted and scaled to
// one, so w = 2 with x, y, z = 0 is stored as the identity.
void RigidBody::moveRotation(Quat rotation) {
  if (!std::isfinite(rotation.w) || !std::isfinite(rotation.x) || !std::isfinite(rotation.y) ||
      !std::isfinite(rotation.z) || glm::dot(rotation, rotation) == 0.0f) {
    log::warn("physics: body target rotation is not usable; ignored");
    return;
  }
  pendingRotation_ = glm::normalize(rotation);
}

// Bullet sums forces and applies them in the next step. Kinematic bodies and non-finite input are
// ignored without a log line, here and in the two methods below.
void RigidBody::addForce(Vec3 force) {
  if (kinematic_ || !isFinite(force)) return;
  body_->applyCentralForce(bullet::toBt(force));
  body_->activate();
}

// Changes the velocity at once by impulse / mass: 10 kg m/s on a 2 kg body adds 5 m/s on an
// unlocked axis.
void RigidBody::addImpulse(Vec3 impulse) {
  if (kinematic_ || !isFinite(impulse)) return;
  body_->applyCentralImpulse(bullet::toBt(impulse));
  body_->activate();
}

void RigidBody::addTorque(Vec3 torque) {
  if (kinematic_ || !isFinite(torque)) return;
  body_->applyTorque(bullet::toBt(torque));
  body_->activate();
}

bool RigidBody::isSleeping() const { return body_->getActivationState() == ISLAND_SLEEPING; }

// The velocities are cleared so that the body does not carry on with its old motion when woken. A
// kinematic body is left alone because configure() keeps it permanently awake.
void RigidBody::sleep() {
  if (kinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->forceActivationState(ISLAND_SLEEPING);
}

void RigidBody::wakeUp() {
  if (!kinematic_) body_->activate(true);
}

void RigidBody::onLiveChanged(bool live) {
  if (live)
    world().system<PhysicsWorld>().addBody(*this);
  else if (physics_)
    physics_->removeBody(*this);
}

// The mass comes first because Bullet's setMassProps() changes the static flag, which the flag
// code below then clears along with the kinematic one.
void RigidBody::configure() {
  updateMassProperties();
  int flags =
      body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic_) {
    body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->forceActivationState(DISABLE_DEACTIVATION);
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    body_->setCollisionFlags(flags);
    // DISABLE_DEACTIVATION is sticky: activate() alone would not replace it, and a body that was
    // kinematic could never sleep again.
    body_->forceActivationState(ACTIVE_TAG);
    body_->activate(true);
  }
  tag_.dynamic = !kinematic_;
  applyGravity();
}

void RigidBody::updateMassProperties() {
  if (kinematic_) {
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
    // Bullet takes a massless body for a static one.
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
  } else {
    // A single child computes its own inertia, which suits its shape better than the compound's
    // estimate from its bounding box. With no children the value is that of a solid ball, 0.4 ×
    // mass × 0.5² = 0.1 × mass; zero inertia would make Bullet ignore torques.
    btVector3 inertia(0, 0, 0);
    const int children = compound_->getNumChildShapes();
    if (children == 0)
      inertia = btVector3(1, 1, 1) * (0.1f * mass_);  // a ball a metre across
    else if (children == 1)
      compound_->getChildShape(0)->calculateLocalInertia(mass_, inertia);
    else
      compound_->calculateLocalInertia(mass_, inertia);
    body_->setMassProps(mass_, inertia);
  }
  // Refreshes the world-space tensor, so that a torque impulse before the next step already uses
  // the new inertia.
  body_->updateInertiaTensor();
}

// The flag keeps Bullet from giving the body the world's gravity when it is added, and the zero
// removes what was set before. With gravity on but no world, there is no value to set yet.
void RigidBody::applyGravity() {
  const int flags = body_->getFlags();
  if (!useGravity_) {
    body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
    return;
  }
  body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
  if (physics_) body_->setGravity(bullet::toBt(physics_->gravity()));
}

void RigidBody::holdFrozenAxes() {
  body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
  body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

}  // namespace sc
