#pragma once
// What ropes and cloth share: a set of particles held together by springs, simulated by the
// physics world (as a Bullet soft body). Particles can be attached to a Transform (they follow
// it exactly, like kinematic anchors) or to a RigidBody (they pull on each other). Particle
// bodies fall under the world's gravity but do not collide with colliders.
//
// The particles are laid out from the object's Transform when the body first enters the physics
// world; after that they live in world space. Before that, positions read as the layout.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

#include <memory>
#include <vector>

class btSoftBody;
struct btSoftBodyWorldInfo;

namespace sc {

class PhysicsWorld;
class RigidBody;

class ParticleBody : public Component {
 public:
  ~ParticleBody() override;

  virtual int particleCount() const = 0;
  // World positions.
  std::vector<Vec3> particlePositions() const;
  Vec3 particlePosition(int particle) const;

  // Total mass in kilograms, shared evenly by the particles (default 1).
  float mass() const { return mass_; }
  void setMass(float kilograms);
  // The share of each particle's velocity lost every step, 0 (none) to 1 (all); default 0.01.
  float damping() const { return damping_; }
  void setDamping(float fraction);
  // How hard the springs hold their length, 0 (slack) to 1 (stiff); default 1.
  float stiffness() const { return stiffness_; }
  void setStiffness(float stiffness);
  // Solver passes per step: more keeps long ropes from stretching (default 8).
  int solverIterations() const { return iterations_; }
  void setSolverIterations(int iterations);

  // Attachments return their index, or -1 (with a log line) when the particle does not exist.
  // The particle is held at localOffset in the target's local space (the body's, unscaled).
  int attachToTransform(int particle, Transform& target, Vec3 localOffset = Vec3(0.0f));
  int attachToBody(int particle, RigidBody& body, Vec3 localOffset = Vec3(0.0f));
  int attachmentCount() const { return static_cast<int>(attachments_.size()); }
  bool isAttachmentEnabled(int attachment) const;
  // A disabled attachment lets its particle go.
  void setAttachmentEnabled(int attachment, bool enabled);
  // Holds the attachment's particle at a new Transform instead.
  void setAttachmentTarget(int attachment, Transform& target, Vec3 localOffset = Vec3(0.0f));

 protected:
  ParticleBody();

  // Rest positions in the object's local space, one per particle.
  virtual std::vector<Vec3> localLayout() const = 0;
  // The Bullet body with particles at the given world positions.
  virtual btSoftBody* createSoftBody(btSoftBodyWorldInfo& info, const std::vector<Vec3>& positions) const = 0;
  // The layout changed: the simulated particles are dropped and laid out afresh.
  void relayout();

  void onLiveChanged(bool live) override;

 private:
  friend class PhysicsWorld;

  struct Attachment {
    int particle = 0;
    Ref<Transform> transform;
    Ref<RigidBody> body;
    Vec3 offset{0.0f};
    bool enabled = true;
  };

  bool checkParticle(int particle) const;
  bool checkAttachment(int attachment) const;
  // Called by the physics world.
  void enterWorld(btSoftBodyWorldInfo& info);
  void applyMaterial();
  void applyMasses();
  void refreshAnchors();
  void followTransforms(float dt);

  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btSoftBody> soft_;
  std::vector<Attachment> attachments_;
  // Particles currently held by a Transform (massless to the solver).
  std::vector<bool> pinned_;

  float mass_ = 1.0f;
  float damping_ = 0.01f;
  float stiffness_ = 1.0f;
  int iterations_ = 8;
};

}  // namespace sc
