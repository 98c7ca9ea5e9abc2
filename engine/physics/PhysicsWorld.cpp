/*
 * Mirrors colliders, rigid bodies, hinge joints and particle bodies into one Bullet world and
 * carries the results back to their Transforms. A fixed step pushes Transform changes into Bullet,
 * advances the simulation once, writes moved bodies back and then updates the triggers. A collider
 * with a shape is either a collision object of its own or a child of its body's compound shape,
 * and compound rebuilds are queued and flushed in batches. Tags reached through Bullet's user
 * pointers lead the pair filter and the queries back to the components. Queries first sync what
 * joined since the last sync, then turn Bullet's raw hits into sorted results.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionTag.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/ParticleBody.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeLimits.h"
#include "engine/physics/TriggerTracker.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>

#include <algorithm>
#include <cmath>

namespace sc {
namespace {

// Relative poses of a body's colliders closer than this count as unchanged.
constexpr float kPoseTolerance = 1.0e-5f;

// The cast is unchecked, so a collision object in this world must carry either a CollisionTag or
// null as its user pointer.
const CollisionTag* tagOf(const btCollisionObject* object) {
  return object ? static_cast<const CollisionTag*>(object->getUserPointer()) : nullptr;
}

const CollisionTag* tagOf(const btBroadphaseProxy* proxy) {
  return tagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// An out-of-range layer reads as 0, so layer 40 collides as layer 0. Tags must hold a value in
// 0..31, because layersCollide answers false for anything else and the object would then meet
// nothing.
int layerOf(const GameObject& object) {
  const int layer = object.layer();
  return (layer >= 0 && layer < 32) ? layer : 0;
}

void warnAboutLayer(const GameObject& object) {
  if (object.layer() != layerOf(object))
    log::warn("physics: \"{}\" is on layer {}, outside 0..31; it collides as layer 0", object.name(), object.layer());
}

// q and -q are the same rotation, hence the absolute dot product. For unit quaternions the dot is
// the cosine of half the angle between them, so 1 - 0.00001 lets through a turn of about half a
// degree.
bool samePose(const Vec3& p, const Quat& q, const Vec3& otherP, const Quat& otherQ) {
  return glm::length(p - otherP) <= kPoseTolerance && std::fabs(glm::dot(q, otherQ)) >= 1.0f - kPoseTolerance;
}

// The centre is scaled along the collider's own axes before it is rotated: with scale 2 and centre
// (1, 0, 0) the shape sits 2 units along the rotated x axis. The returned pose carries no scale,
// since createShape has already been given it.
btTransform colliderPose(const Vec3& position, const Quat& rotation, const Vec3& scale, const Vec3& center) {
  return bullet::toBt(position + rotation * (center * scale), rotation);
}

std::unique_ptr<btBroadphaseInterface> makeBroadphase() {
  auto broadphase = std::make_unique<btDbvtBroadphase>();
  // Moved boxes are paired once per step, all together, rather than each searched against the
  // whole tree as it moves.
  broadphase->m_deferedcollide = true;
  return broadphase;
}

// Decides which pairs Bullet looks at: a pair needs a trigger and a body to report, or a
// dynamic body to push; layers must collide; parts of one body never meet.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& physics) : physics_(physics) {}

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const CollisionTag* a = tagOf(proxy0);
    const CollisionTag* b = tagOf(proxy1);
    if (!a || !b) return false;
    if (a->body && a->body == b->body) return false;
    if (!physics_.layersCollide(a->layer, b->layer)) return false;
    // A trigger pair needs a body on at least one side, so a trigger over plain static geometry is
    // dropped here and never reaches the contact tests.
    if (a->trigger || b->trigger) return a->body || b->body;
    return a->dynamic || b->dynamic;
  }

 private:
  const PhysicsWorld& physics_;
};

// Filters in two stages. The proxy test can only rule out triggers, because a compound has one tag
// while each of its child colliders may be on a different layer; the layer mask is therefore
// tested once the collider that was hit is known.
struct QueryFilter {
  int layerMask;
  QueryTriggers triggers;

  bool admits(const btBroadphaseProxy* proxy) const {
    const CollisionTag* tag = tagOf(proxy);
    return tag && !(tag->trigger && triggers == QueryTriggers::Ignore);
  }
  bool admits(const Collider* collider) const {
    if (!collider || (collider->isTrigger() && triggers == QueryTriggers::Ignore)) return false;
    // layerBit turns an out-of-range layer into bit 0, which agrees with layerOf treating it as
    // layer 0. A mask of 0 admits nothing.
    return (layerBit(collider->gameObject().layer()) & layerMask) != 0;
  }
};

// A raw hit in Bullet's terms. The fraction runs from 0 at the start of the cast to 1 at its end,
// and becomes a distance only when multiplied by the cast's length.
struct FoundHit {
  Collider* collider;
  float fraction;
  btVector3 point;
  btVector3 normal;
};

class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const btVector3& from, const btVector3& to, QueryFilter filter, bool everyHit)
      : from_(from), to_(to), filter_(filter), everyHit_(everyHit) {
    // Bullet's default ray test against convex shapes can stop short by millimetres on big boxes.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  // Replaces Bullet's own group and mask test, so only the tag decides whether an object is looked
  // at.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.admits(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const CollisionTag* tag = tagOf(result.m_collisionObject);
    // Bullet passes the compound's child number in the triangle index field. For a mesh the same
    // field names a triangle, so the tag has to turn the number into a collider.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = tag ? tag->colliderAt(child) : nullptr;
    // Returning the unchanged fraction leaves the cast as long as it was, so a rejected collider
    // does not hide what lies behind it.
    if (!filter_.admits(collider)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const FoundHit hit{collider, result.m_hitFraction, from_.lerp(to_, result.m_hitFraction), normal.normalized()};
    m_collisionObject = result.m_collisionObject;
    // The fraction stays as it was here, so Bullet goes on reporting farther hits. They arrive in
    // no useful order and may repeat a collider; castRay sorts them and removes the repeats.
    if (everyHit_) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    // Lowering the fraction limits the rest of the cast to what is nearer, so each accepted hit
    // replaces the one before and at most one is left at the end.
    hits.assign(1, hit);
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }

  std::vector<FoundHit> hits;

 private:
  btVector3 from_;
  btVector3 to_;
  QueryFilter filter_;
  bool everyHit_;
};

class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepCollector(QueryFilter filter) : filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.admits(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const CollisionTag* tag = tagOf(result.m_hitCollisionObject);
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = tag ? tag->colliderAt(child) : nullptr;
    // A hit farther than the best one so far is dropped explicitly. On an equal fraction the later
    // report wins.
    if (!filter_.admits(collider) || result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Despite its name, m_hitPointLocal is in world space for convex sweeps, so it is stored as it
    // is. Only the normal may still need rotating.
    hit = FoundHit{collider, result.m_hitFraction, result.m_hitPointLocal, normal.normalized()};
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }

  std::optional<FoundHit> hit;

 private:
  QueryFilter filter_;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject& probe, QueryFilter filter) : probe_(probe), filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.admits(proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                           const btCollisionObjectWrapper* second, int, int secondIndex) override {
    // Closest-point tests also report near misses.
    if (point.getDistance() > 0.0f) return 0.0f;
    // Bullet may hand over the pair in either order, so the probe is recognised by address and the
    // tag and child index are taken from the other side.
    const bool probeFirst = first->getCollisionObject() == &probe_;
    const CollisionTag* tag = tagOf(probeFirst ? second->getCollisionObject() : first->getCollisionObject());
    Collider* collider = tag ? tag->colliderAt(probeFirst ? secondIndex : firstIndex) : nullptr;
    // One collider can produce several contact points, and a mesh several touching triangles, so
    // it is added only the first time.
    if (filter_.admits(collider) && std::find(found.begin(), found.end(), collider) == found.end())
      found.push_back(collider);
    return 0.0f;
  }

  std::vector<Collider*> found;

 private:
  const btCollisionObject& probe_;
  QueryFilter filter_;
};

template <typename T>
void eraseValue(std::vector<T*>& list, const T* value) {
  std::erase(list, value);
}

}  // namespace

// ---------------------------------------------------------------- the world

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      filter_(std::make_unique<PairFilter>(*this)),
      configuration_(std::make_unique<btSoftBodyRigidBodyCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(makeBroadphase()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btSoftRigidDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                           configuration_.get())),
      triggers_(std::make_unique<TriggerTracker>()) {
  // Each row starts with all 32 bits set, so every layer collides with every other and with itself
  // until setLayerCollision clears a pair.
  layerMasks_.fill(0xffffffffu);
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects get their boxes updated when they move, not every step.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->setGravity(bullet::toBt(gravity_));
  // Soft bodies read gravity from the world info and not from the dynamics world, so both must be
  // given the same value, here and in setGravity.
  dynamics_->getWorldInfo().m_gravity = bullet::toBt(gravity_);
}

PhysicsWorld::~PhysicsWorld() {
  // Normally every component has left by now (the World destroys its objects first); whatever
  // is left is let go of so that it never calls back into a world that is gone.
  for (HingeJoint* joint : joints_) {
    disconnect(*joint);
    joint->physics_ = nullptr;
  }
  for (ParticleBody* particles : particleBodies_) {
    dynamics_->removeSoftBody(particles->soft_.get());
    particles->physics_ = nullptr;
    // physics_ is cleared first, so the anchors are worked out for a particle body that is no
    // longer in a world.
    particles->refreshAnchors();
  }
  for (RigidBody* body : bodies_) {
    extractBody(*body);
    body->physics_ = nullptr;
  }
  for (Collider* collider : colliders_) {
    unplace(*collider);
    collider->physics_ = nullptr;
  }
}

void PhysicsWorld::setGravity(Vec3 gravity) {
  if (!isFinite(gravity)) {
    log::warn("physics: gravity is not finite; kept the old one");
    return;
  }
  gravity_ = gravity;
  dynamics_->setGravity(bullet::toBt(gravity));
  dynamics_->getWorldInfo().m_gravity = bullet::toBt(gravity);
  // A sleeping body is not simulated, so without this it would stay at rest under the new gravity
  // until something else woke it.
  for (RigidBody* body : bodies_) body->wakeUp();
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    log::warn("physics: layers {} and {} are not both in 0..31; collision matrix unchanged", a, b);
    return;
  }
  // Leaves early when nothing would change, since refilterEverything takes every object out of the
  // Bullet world and puts it back.
  if (layersCollide(a, b) == collide) return;
  // Both rows are written to keep the matrix symmetric: for layers 3 and 5, row 3 gets bit 5 and
  // row 5 gets bit 3. layersCollide relies on this, as it reads only the first layer's row.
  const auto set = [collide](std::uint32_t& mask, int bit) {
    mask = collide ? (mask | (1u << bit)) : (mask & ~(1u << bit));
  };
  set(layerMasks_[static_cast<std::size_t>(a)], b);
  set(layerMasks_[static_cast<std::size_t>(b)], a);
  refilterEverything();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return ((layerMasks_[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
}

float PhysicsWorld::fixedDeltaTime() const { return world_.time().fixedDeltaTime; }

void PhysicsWorld::fixedStep(World&, float dt) {
  syncTransforms();
  for (ParticleBody* particles : particleBodies_) particles->followTransforms(dt);
  // With zero substeps Bullet advances by exactly dt in a single step, without saving up leftover
  // time or interpolating poses between steps.
  dynamics_->stepSimulation(dt, 0, dt);
  for (RigidBody* body : bodies_) writeBack(*body, dt);
  // Runs after the write-back, so the Transforms already hold the new poses when the triggers are
  // updated from the step's contacts.
  triggers_->update(*dispatcher_);
}

void PhysicsWorld::syncTransforms() {
  // Members placed since the last flush still hold world poses, while syncMembers compares poses
  // relative to the body. The flush converts them first; without it they would look as if they had
  // moved.
  flushCompounds();
  for (Collider* collider : colliders_)
    if (collider->object_) syncCollider(*collider);
  for (RigidBody* body : bodies_) {
    // A changed Transform is taken over before the pending move, so when both happened since the
    // last step the pending move wins. Members come last.
    syncBody(*body);
    applyPendingMove(*body);
    syncMembers(*body);
  }
  flushCompounds();
  freshColliders_.clear();
  freshBodies_.clear();
}

// The pair filter only runs when Bullet first pairs two objects; re-adding makes it look again.
void PhysicsWorld::refilterEverything() {
  for (Collider* collider : colliders_) {
    // Colliders without an object of their own are part of a compound, or have no shape, and are
    // covered by the body loop below.
    if (!collider->object_) continue;
    dynamics_->removeCollisionObject(collider->object_.get());
    dynamics_->addCollisionObject(collider->object_.get());
  }
  for (RigidBody* body : bodies_) {
    extractBody(*body);
    insertBody(*body);
  }
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::addCollider(Collider& collider) {
  collider.physics_ = this;
  // Serials grow in the order of joining and break ties between equally distant query results,
  // which keeps their order repeatable.
  collider.serial_ = nextSerial_++;
  colliders_.push_back(&collider);
  // Queries re-read only the Transforms of fresh components, so one that is added, then moved, and
  // queried before the next step is found at its new place.
  freshColliders_.push_back(&collider);
  warnAboutLayer(collider.gameObject());
  place(collider);
  flushCompounds();
}

void PhysicsWorld::removeCollider(Collider& collider) {
  // The exits are collected while the collider is still registered but delivered once it is out,
  // so whoever receives them sees a world without it.
  const std::vector<TriggerTracker::Notice> exits = triggers_->release(collider);
  unregister(collider);
  triggers_->deliver(exits);
}

void PhysicsWorld::forgetCollider(Collider& collider) {
  // Unlike removeCollider, nothing is delivered here: the tracker drops the collider and no one is
  // told.
  triggers_->discard(collider);
  unregister(collider);
}

void PhysicsWorld::unregister(Collider& collider) {
  unplace(collider);
  eraseValue(colliders_, &collider);
  // It must leave the fresh list too, or the next query would follow a pointer to a collider that
  // has gone. Erasing a value that is not in the list does nothing.
  eraseValue(freshColliders_, &collider);
  collider.physics_ = nullptr;
  flushCompounds();
}

// Needed whenever the shape, scale, layer or trigger state changes, since these are fixed at
// placement. The collider keeps its serial and its place in colliders_, but its body is looked up
// again.
void PhysicsWorld::rebuildCollider(Collider& collider) {
  unplace(collider);
  place(collider);
  flushCompounds();
}

void PhysicsWorld::place(Collider& collider) {
  const Transform& transform = collider.transform();
  // These are world poses. For a collider that joins a compound, rebuildCompound soon overwrites
  // position and rotation with values relative to the body.
  collider.syncedPosition_ = transform.position();
  collider.syncedRotation_ = transform.rotation();
  collider.syncedScale_ = transform.lossyScale();
  collider.body_ = nearestBody(collider);
  collider.tag_ = CollisionTag{};
  collider.tag_.collider = &collider;
  collider.tag_.body = collider.body_;
  collider.tag_.trigger = collider.trigger_;
  collider.tag_.layer = layerOf(collider.gameObject());
  collider.shape_ = collider.createShape(collider.syncedScale_);
  // Without a shape the collider stays registered but has neither an object nor a place in a
  // compound, a state unplace copes with.
  if (!collider.shape_) return;
  // Triggers and shapes that cannot join, such as meshes, become separate objects even below a
  // body. They keep body_, so the pair filter still knows whose part they are.
  if (collider.body_ && !collider.trigger_ && collider.joinsBodies()) {
    collider.body_->members_.push_back(&collider);
    markCompoundDirty(*collider.body_);
    return;
  }
  addStandalone(collider);
}

void PhysicsWorld::addStandalone(Collider& collider) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(collider.shape_.get());
  // The tag lives inside the collider, so the object must leave the Bullet world before the
  // collider is destroyed. It is set before the object is added because the pair filter reads it.
  object->setUserPointer(&collider.tag_);
  object->setWorldTransform(
      colliderPose(collider.syncedPosition_, collider.syncedRotation_, collider.syncedScale_, collider.center_));
  int flags = collider.body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (collider.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  // Triggers and colliders riding on a body stay awake so that they meet sleeping bodies too;
  // plain static geometry sleeps and is only looked at by what moves.
  object->forceActivationState(collider.trigger_ || collider.body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  dynamics_->addCollisionObject(object.get());
  collider.object_ = std::move(object);
}

void PhysicsWorld::unplace(Collider& collider) {
  if (collider.object_) {
    dynamics_->removeCollisionObject(collider.object_.get());
    collider.object_.reset();
  } else if (RigidBody* body = collider.body_) {
    const auto member = std::find(body->members_.begin(), body->members_.end(), &collider);
    if (member != body->members_.end()) {
      // The compound holds a plain pointer to the shape, so the child must go before the shape is
      // freed. Bullet fills the gap with the last child: dropping A from A, B, C leaves C, B,
      // while members_ holds B, C. Marking the compound dirty restores the match at the next
      // flush.
      body->compound_->removeChildShape(collider.shape_.get());
      body->members_.erase(member);
      markCompoundDirty(*body);
    }
  }
  collider.shape_.reset();
  collider.body_ = nullptr;
  collider.tag_.body = nullptr;
}

// Starts at the collider's own object and climbs the parents. Bodies not registered in this world
// are passed over, which removeBody relies on to hand its colliders to the next body up.
RigidBody* PhysicsWorld::nearestBody(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    if (RigidBody* body = t->gameObject().getComponent<RigidBody>(); body && body->physics_ == this) return body;
  return nullptr;
}

void PhysicsWorld::markCompoundDirty(RigidBody& body) {
  if (std::find(dirtyCompounds_.begin(), dirtyCompounds_.end(), &body) == dirtyCompounds_.end())
    dirtyCompounds_.push_back(&body);
}

void PhysicsWorld::flushCompounds() {
  std::vector<RigidBody*> dirty;
  // Swapping the queue out first means that a body marked during the rebuilds lands in a new queue
  // and does not disturb this loop.
  dirty.swap(dirtyCompounds_);
  for (RigidBody* body : dirty) rebuildCompound(*body);
}

// Child i of the compound is members_[i]; contacts and hits name children by that index.
void PhysicsWorld::rebuildCompound(RigidBody& body) {
  btCompoundShape& compound = *body.compound_;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  // Only the body's position and rotation are taken out, not its scale, because each member's
  // shape was already built at its full world scale.
  const Vec3 bodyPosition = body.transform().position();
  const Quat toBody = glm::inverse(body.transform().rotation());
  for (Collider* member : body.members_) {
    const Transform& t = member->transform();
    // From here on a member's synced pose is relative to its body: with an unrotated body at (10,
    // 0, 0) and a collider at (12, 0, 0) it becomes (2, 0, 0). Colliders with their own object
    // keep world poses in the same fields.
    member->syncedPosition_ = toBody * (t.position() - bodyPosition);
    member->syncedRotation_ = glm::normalize(toBody * t.rotation());
    compound.addChildShape(
        colliderPose(member->syncedPosition_, member->syncedRotation_, member->syncedScale_, member->center_),
        member->shape_.get());
  }
  body.updateMassProperties();
  // A body that has just been removed can still be in the queue. Its compound is rebuilt, but it
  // has no business in the broadphase any more.
  if (body.physics_ == this && body.body_->getBroadphaseHandle()) {
    // Cached pairs still refer to the old children, so they are dropped and found afresh. The box
    // is updated by hand because Bullet does not refresh that of a sleeping body.
    dynamics_->getPairCache()->cleanProxyFromPairs(body.body_->getBroadphaseHandle(), dispatcher_.get());
    dynamics_->updateSingleAabb(body.body_.get());
  }
}

void PhysicsWorld::syncCollider(Collider& collider) {
  const Transform& transform = collider.transform();
  // Tag and shape are fixed at placement, so a new layer or scale needs a full rebuild, whereas a
  // plain move only shifts the existing object.
  if (layerOf(collider.gameObject()) != collider.tag_.layer || transform.lossyScale() != collider.syncedScale_) {
    warnAboutLayer(collider.gameObject());
    rebuildCollider(collider);
    return;
  }
  const Vec3 position = transform.position();
  const Quat rotation = transform.rotation();
  if (position == collider.syncedPosition_ && rotation == collider.syncedRotation_) return;
  collider.syncedPosition_ = position;
  collider.syncedRotation_ = rotation;
  collider.object_->setWorldTransform(colliderPose(position, rotation, collider.syncedScale_, collider.center_));
  // Automatic updates are off for resting objects, so without this the broadphase would keep
  // looking for the collider at its old place.
  dynamics_->updateSingleAabb(collider.object_.get());
}

void PhysicsWorld::syncMembers(RigidBody& body) {
  const Vec3 bodyPosition = body.transform().position();
  const Quat toBody = glm::inverse(body.transform().rotation());
  // Rebuilding takes a collider out of members_ and appends it again, which would upset the loop
  // over that list, so rescaled ones are set aside until it is done.
  std::vector<Collider*> rescaled;
  bool moved = false;
  for (Collider* member : body.members_) {
    const Transform& t = member->transform();
    if (t.lossyScale() != member->syncedScale_) {
      rescaled.push_back(member);
      continue;
    }
    // A collider on the body's own object cannot move against it.
    if (&t == &body.transform()) continue;
    // Poses are compared relative to the body, so a moving body carries its colliders along
    // without a rebuild. The tolerance absorbs the rounding of the conversion.
    if (!samePose(toBody * (t.position() - bodyPosition), toBody * t.rotation(), member->syncedPosition_,
                  member->syncedRotation_))
      moved = true;
  }
  for (Collider* member : rescaled) rebuildCollider(*member);
  if (moved) markCompoundDirty(body);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::addBody(RigidBody& body) {
  body.physics_ = this;
  bodies_.push_back(&body);
  freshBodies_.push_back(&body);
  warnAboutLayer(body.gameObject());
  // Layer and pose are set before the body is inserted, because adding it is what makes Bullet
  // pair it.
  body.tag_.layer = layerOf(body.gameObject());
  teleport(body, body.transform().position(), body.transform().rotation());
  insertBody(body);
  // Colliders already in the world below this object may now belong to it.
  std::vector<Collider*> below;
  for (Collider* collider : body.gameObject().getComponentsInChildren<Collider>(true))
    if (collider->physics_ == this) below.push_back(collider);
  replaceColliders(std::move(below));
  // A joint may have been waiting for this body. Joints that already have a constraint are left
  // alone.
  for (HingeJoint* joint : joints_) connect(*joint);
  refreshAnchors();
}

void PhysicsWorld::removeBody(RigidBody& body) {
  disconnectJointsOf(body);
  eraseValue(bodies_, &body);
  eraseValue(freshBodies_, &body);
  extractBody(body);
  // Must be cleared before the colliders are placed again, or nearestBody would find this body and
  // put them straight back.
  body.physics_ = nullptr;
  std::vector<Collider*> carried;
  for (Collider* collider : colliders_)
    if (collider->body_ == &body) carried.push_back(collider);
  replaceColliders(std::move(carried));
  refreshAnchors();
}

void PhysicsWorld::refreshBody(RigidBody& body) {
  // Bullet sorts bodies by their static and kinematic flags when they are added, so settings
  // change while the body is out of the world.
  extractBody(body);
  body.configure();
  insertBody(body);
}

void PhysicsWorld::replaceColliders(std::vector<Collider*> colliders) {
  for (Collider* collider : colliders) {
    unplace(*collider);
    place(*collider);
  }
  flushCompounds();
}

void PhysicsWorld::insertBody(RigidBody& body) {
  dynamics_->addRigidBody(body.body_.get());
  // addRigidBody overwrites the body's gravity with the world's, so the body's own setting has to
  // be applied again after each insertion.
  body.applyGravity();
}

void PhysicsWorld::extractBody(RigidBody& body) { dynamics_->removeRigidBody(body.body_.get()); }

void PhysicsWorld::syncBody(RigidBody& body) {
  if (layerOf(body.gameObject()) != body.tag_.layer) {
    warnAboutLayer(body.gameObject());
    extractBody(body);
    // The tag changes between taking the body out and putting it back, so the pairs are filtered
    // by the new layer.
    body.tag_.layer = layerOf(body.gameObject());
    insertBody(body);
  }
  const Transform& transform = body.transform();
  const Vec3 position = transform.position();
  const Quat rotation = transform.rotation();
  // The synced pose is what the last write-back or teleport stored, so a difference means that
  // something else moved the Transform.
  if (position != body.syncedPosition_ || rotation != body.syncedRotation_) teleport(body, position, rotation);
}

void PhysicsWorld::applyPendingMove(RigidBody& body) {
  if (!body.pendingPosition_ && !body.pendingRotation_) return;
  const btTransform& now = body.body_->getWorldTransform();
  // A half that was not requested comes from Bullet's present pose: a move with only a position
  // keeps the current rotation.
  const Vec3 position = body.pendingPosition_.value_or(bullet::fromBt(now.getOrigin()));
  const Quat rotation = body.pendingRotation_.value_or(bullet::fromBt(now.getRotation()));
  body.pendingPosition_.reset();
  body.pendingRotation_.reset();
  // Makes writeBack copy the result to the Transform, which it otherwise skips for kinematic
  // bodies.
  body.writeBackPending_ = true;
  if (!body.kinematic_) {
    teleport(body, position, rotation);
    return;
  }
  // Only the target moves: Bullet gives the body the velocity that gets it there in one step.
  body.body_->setWorldTransform(bullet::toBt(position, rotation));
  dynamics_->updateSingleAabb(body.body_.get());
}

void PhysicsWorld::teleport(RigidBody& body, Vec3 position, Quat rotation) {
  const btTransform pose = bullet::toBt(position, rotation);
  body.body_->setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between these two poses. Setting both
  // makes a jump without velocity, whereas applyPendingMove sets only the first to get one.
  body.body_->setInterpolationWorldTransform(pose);
  body.syncedPosition_ = position;
  body.syncedRotation_ = rotation;
  if (!body.kinematic_) body.body_->activate(true);
  if (body.body_->getBroadphaseHandle()) dynamics_->updateSingleAabb(body.body_.get());
}

void PhysicsWorld::writeBack(RigidBody& body, float dt) {
  btRigidBody& b = *body.body_;
  if (body.kinematic_ && !body.writeBackPending_) return;
  if (!body.kinematic_) {
    // A sleeping body has not moved, so its Transform is left untouched.
    if (!b.isActive()) return;
    // With drag 2 and a step of 0.02 s the velocity is multiplied by 0.96. The clamp matters for
    // strong drag: 100 would give -1 and reverse the motion, but now stops it.
    b.setLinearVelocity(b.getLinearVelocity() * clamp01(1.0f - body.drag_ * dt));
    btVector3 spin = b.getAngularVelocity() * clamp01(1.0f - body.angularDrag_ * dt);
    // Shortens the spin to the limit but keeps its axis.
    if (spin.length() > body.maxAngularVelocity_) spin *= body.maxAngularVelocity_ / spin.length();
    b.setAngularVelocity(spin);
    body.holdFrozenAxes();
  }
  body.writeBackPending_ = false;
  Transform& transform = body.transform();
  const btTransform& pose = b.getWorldTransform();
  transform.setPositionAndRotation(bullet::fromBt(pose.getOrigin()), bullet::fromBt(pose.getRotation()));
  // Read back what the Transform made of it, so that the next sync sees no move.
  body.syncedPosition_ = transform.position();
  body.syncedRotation_ = transform.rotation();
}

// ---------------------------------------------------------------- joints and particles

void PhysicsWorld::addJoint(HingeJoint& joint) {
  joint.physics_ = this;
  joints_.push_back(&joint);
  connect(joint);
}

void PhysicsWorld::removeJoint(HingeJoint& joint) {
  disconnect(joint);
  eraseValue(joints_, &joint);
  joint.physics_ = nullptr;
}

void PhysicsWorld::refreshJoint(HingeJoint& joint) {
  disconnect(joint);
  connect(joint);
}

void PhysicsWorld::connect(HingeJoint& joint) {
  if (joint.constraint_) return;
  joint.constraint_ = joint.createConstraint();
  // A joint that cannot be built yet stays in joints_ without a constraint, and addBody tries it
  // again.
  if (!joint.constraint_) return;
  // The second argument switches off collisions between the two linked bodies.
  dynamics_->addConstraint(joint.constraint_.get(), true);
  joint.applyLimitsAndMotor();
}

void PhysicsWorld::disconnect(HingeJoint& joint) {
  if (!joint.constraint_) return;
  dynamics_->removeConstraint(joint.constraint_.get());
  joint.constraint_.reset();
}

void PhysicsWorld::disconnectJointsOf(const RigidBody& body) {
  const btRigidBody* own = body.body_.get();
  for (HingeJoint* joint : joints_) {
    const btHingeConstraint* hinge = joint->constraint_.get();
    // Bodies are matched by address on either side of the hinge. The joint stays registered, so it
    // can be connected again later.
    if (hinge && (&hinge->getRigidBodyA() == own || &hinge->getRigidBodyB() == own)) disconnect(*joint);
  }
}

void PhysicsWorld::addParticleBody(ParticleBody& particles) {
  particles.physics_ = this;
  particleBodies_.push_back(&particles);
  // Creates the soft body that the next line adds, so it has to come first.
  particles.enterWorld(dynamics_->getWorldInfo());
  dynamics_->addSoftBody(particles.soft_.get());
  particles.refreshAnchors();
}

void PhysicsWorld::removeParticleBody(ParticleBody& particles) {
  dynamics_->removeSoftBody(particles.soft_.get());
  eraseValue(particleBodies_, &particles);
  particles.physics_ = nullptr;
  particles.refreshAnchors();
}

void PhysicsWorld::refreshAnchors() {
  // Runs after each body joins or leaves, since attachments to a RigidBody depend on its being in
  // the world.
  for (ParticleBody* particles : particleBodies_) particles->refreshAnchors();
}

// ---------------------------------------------------------------- queries

void PhysicsWorld::syncFresh() {
  // Brings only newcomers up to date; everything else is queried where the last sync or step left
  // it. Pending body moves are not applied here but wait for the next step.
  flushCompounds();
  for (Collider* collider : freshColliders_) {
    if (collider->object_)
      syncCollider(*collider);
    else if (collider->body_)
      syncMembers(*collider->body_);
  }
  for (RigidBody* body : freshBodies_) {
    syncBody(*body);
    syncMembers(*body);
  }
  flushCompounds();
  freshColliders_.clear();
  freshBodies_.clear();
}

std::vector<RaycastHit> PhysicsWorld::castRay(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                              QueryTriggers triggers, bool everyHit) {
  if (!isFinite(origin) || !isFinite(direction) || glm::dot(direction, direction) == 0.0f) {
    log::warn("physics: a ray needs a finite origin and a direction; nothing hit");
    return {};
  }
  // Written as a negation so that NaN is turned away along with zero and negative distances.
  // Infinity passes and is cut to kQueryReach below.
  if (!(maxDistance > 0.0f)) return {};
  syncFresh();
  const float reach = std::min(maxDistance, kQueryReach);
  const Vec3 unit = glm::normalize(direction);
  const btVector3 from = bullet::toBt(origin);
  const btVector3 to = bullet::toBt(origin + unit * reach);
  RayCollector collector(from, to, QueryFilter{layerMask, triggers}, everyHit);
  dynamics_->rayTest(from, to, collector);

  // Nearest first, each collider once (a mesh reports every triangle it crosses).
  std::vector<FoundHit>& found = collector.hits;
  std::stable_sort(found.begin(), found.end(), [](const FoundHit& a, const FoundHit& b) {
    return a.fraction < b.fraction || (a.fraction == b.fraction && a.collider->serial_ < b.collider->serial_);
  });
  std::vector<RaycastHit> hits;
  std::vector<Collider*> seen;
  for (const FoundHit& f : found) {
    // The hits are sorted by now, so the one kept for each collider is its nearest.
    if (std::find(seen.begin(), seen.end(), f.collider) != seen.end()) continue;
    seen.push_back(f.collider);
    // Fractions are relative to the shortened ray: with a reach of 100, a fraction of 0.25 is a
    // distance of 25.
    hits.push_back({bullet::fromBt(f.point), bullet::fromBt(f.normal), f.fraction * reach, Ref<Collider>(f.collider)});
  }
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                                QueryTriggers triggers) {
  std::vector<RaycastHit> hits = castRay(origin, direction, maxDistance, layerMask, triggers, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                                 QueryTriggers triggers) {
  return castRay(origin, direction, maxDistance, layerMask, triggers, true);
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   int layerMask, QueryTriggers triggers) {
  if (!isFinite(origin) || !isFinite(direction) || glm::dot(direction, direction) == 0.0f || !(radius > 0.0f) ||
      !std::isfinite(radius)) {
    log::warn("physics: a sphere cast needs a finite origin, a direction and a positive radius; nothing hit");
    return std::nullopt;
  }
  if (!(maxDistance > 0.0f)) return std::nullopt;
  syncFresh();
  const float reach = std::min(maxDistance, kQueryReach);
  const Vec3 unit = glm::normalize(direction);
  btSphereShape probe(radius);
  const btTransform from(btQuaternion::getIdentity(), bullet::toBt(origin));
  const btTransform to(btQuaternion::getIdentity(), bullet::toBt(origin + unit * reach));
  SweepCollector collector(QueryFilter{layerMask, triggers});
  dynamics_->convexSweepTest(&probe, from, to, collector);
  if (!collector.hit) return std::nullopt;
  const FoundHit& f = *collector.hit;
  // The distance is how far the sphere's centre travelled, not how far away the contact point is:
  // a sphere of radius 1 heading straight for a wall 10 units away reports 9.
  return RaycastHit{bullet::fromBt(f.point), bullet::fromBt(f.normal), f.fraction * reach, Ref<Collider>(f.collider)};
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, int layerMask, QueryTriggers triggers) {
  if (!isFinite(center) || !std::isfinite(radius) || radius < 0.0f) {
    log::warn("physics: an overlap sphere needs a finite centre and a radius of at least 0; nothing found");
    return {};
  }
  syncFresh();
  // A radius of 0 is allowed and works as a point test, but the probe is given a small minimum
  // size.
  btSphereShape shape(std::fmax(radius, kSmallestExtent));
  // The probe is never added to the world; contactTest checks it against the world directly, and
  // it can live on the stack.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bullet::toBt(center)));
  OverlapCollector collector(probe, QueryFilter{layerMask, triggers});
  dynamics_->contactTest(&probe, collector);

  std::vector<std::pair<float, Collider*>> byDistance;
  byDistance.reserve(collector.found.size());
  for (Collider* collider : collector.found)
    byDistance.emplace_back(glm::length(collider->transform().transformPoint(collider->center_) - center), collider);
  // Ordered by the distance to each collider's centre, not to its surface, so a large collider
  // that encloses the point can come after a small one beside it.
  std::sort(byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) {
    return a.first < b.first || (a.first == b.first && a.second->serial_ < b.second->serial_);
  });
  std::vector<Collider*> result;
  result.reserve(byDistance.size());
  for (const auto& entry : byDistance) result.push_back(entry.second);
  return result;
}

bool PhysicsWorld::checkSphere(Vec3 center, float radius, int layerMask, QueryTriggers triggers) {
  return !overlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace sc
