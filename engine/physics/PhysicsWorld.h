#pragma once
// The physics simulation of a World, over Bullet: colliders, rigid bodies, hinges, ropes and
// cloth, and the queries the game casts. Get it with world.system<PhysicsWorld>(); the
// components find it on their own.
//
// Each fixed step, in this order:
//   1. static colliders and bodies whose Transform was moved are brought to it; pending
//      movePosition/moveRotation and particle attachments to Transforms are applied
//   2. the simulation advances by the fixed step
//   3. drag and the spin limit trim the dynamic bodies' velocities; they write their pose to
//      their Transform
//   4. trigger contacts that began call OnTriggerEnter and those that ended OnTriggerExit, on
//      every active Behaviour of both colliders' objects (and of the objects of their bodies)
//
// Triggers: a pair is reported when at least one collider is a trigger and at least one moves
// with a RigidBody (kinematic or not). A collider that is disabled or destroyed while touching
// ends its contacts at once: the other side gets OnTriggerExit, and so does its own side unless
// its object is being destroyed.
//
// Queries see colliders where the last fixed step put them; colliders and bodies added since are
// brought to their Transform before the first query that follows. Call syncTransforms() first
// to include other moves made since the step. Layer masks have bit n for layer n. Results are
// sorted by distance; a collider is reported once per query.

#include "engine/core/WorldSystem.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsQuery.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btSoftBodyRigidBodyCollisionConfiguration;
class btSoftRigidDynamicsWorld;

namespace sc {

class Collider;
class HingeJoint;
class ParticleBody;
class RigidBody;
class TriggerTracker;
class World;

// Casts reach at most this far, in metres.
inline constexpr float kQueryReach = 1000.0f;

class PhysicsWorld final : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 gravity);

  // Whether colliders on layers a and b collide and trigger each other; every pair does at first.
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kQueryReach,
                                    int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kQueryReach,
                                     int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  // A sphere swept from origin; distance is how far its centre travelled.
  std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kQueryReach,
                                       int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  // Colliders touching the sphere, nearest centre first; tests the shapes, not their boxes.
  std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
  bool checkSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);

  // Brings every collider and body to its Transform now (each fixed step does this itself).
  void syncTransforms();

  void fixedStep(World& world, float dt) override;

 private:
  friend class Collider;
  friend class RigidBody;
  friend class HingeJoint;
  friend class ParticleBody;

  // --- called by the components ---
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void rebuildCollider(Collider& collider);
  void forgetCollider(Collider& collider);
  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  void refreshBody(RigidBody& body);
  void addJoint(HingeJoint& joint);
  void removeJoint(HingeJoint& joint);
  void refreshJoint(HingeJoint& joint);
  void addParticleBody(ParticleBody& particles);
  void removeParticleBody(ParticleBody& particles);
  float fixedDeltaTime() const;

  // --- colliders ---
  void place(Collider& collider);
  void unplace(Collider& collider);
  void addStandalone(Collider& collider);
  RigidBody* nearestBody(const Collider& collider) const;
  void markCompoundDirty(RigidBody& body);
  void flushCompounds();
  void rebuildCompound(RigidBody& body);
  void syncCollider(Collider& collider);
  void syncMembers(RigidBody& body);
  void unregister(Collider& collider);

  // --- bodies ---
  void insertBody(RigidBody& body);
  void extractBody(RigidBody& body);
  void replaceColliders(std::vector<Collider*> colliders);
  void syncBody(RigidBody& body);
  void applyPendingMove(RigidBody& body);
  void teleport(RigidBody& body, Vec3 position, Quat rotation);
  void writeBack(RigidBody& body, float dt);

  // --- joints and particles ---
  void connect(HingeJoint& joint);
  void disconnect(HingeJoint& joint);
  void disconnectJointsOf(const RigidBody& body);
  void refreshAnchors();

  // --- queries ---
  void syncFresh();
  std::vector<RaycastHit> castRay(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, QueryTriggers triggers,
                                  bool everyHit);
  void refilterEverything();

  World& world_;
  // Declared first so that it outlives the Bullet world that calls it.
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btSoftBodyRigidBodyCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btSoftRigidDynamicsWorld> dynamics_;
  std::unique_ptr<TriggerTracker> triggers_;

  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<HingeJoint*> joints_;
  std::vector<ParticleBody*> particleBodies_;
  // Entered since the last sync; queries bring them to their Transform first.
  std::vector<Collider*> freshColliders_;
  std::vector<RigidBody*> freshBodies_;
  std::vector<RigidBody*> dirtyCompounds_;
  std::uint64_t nextSerial_ = 1;

  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  // Bit b of entry a: layers a and b collide.
  std::array<std::uint32_t, 32> layerMasks_;
};

}  // namespace sc
