/*
 * Keeps a Bullet soft body in step with stored settings and attachments. enterWorld lays the
 * particles out only when there is no soft body yet, so one that is still held keeps its particles
 * where they were. Setters store their value and push it to Bullet if the body exists. Attachments
 * work in two ways: those to a RigidBody become Bullet anchors in refreshAnchors, while those to a
 * Transform make the particle massless and are steered by followTransforms, which has to run
 * before a simulation step with that step's length.
 */
#include "engine/physics/ParticleBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletSoftBody/btSoftBody.h>

#include <cmath>

namespace sc {

ParticleBody::ParticleBody() = default;

ParticleBody::~ParticleBody() {
  if (physics_) physics_->removeParticleBody(*this);
}

std::vector<Vec3> ParticleBody::particlePositions() const {
  // Until the soft body exists, the layout follows the Transform as it is now; afterwards moving
  // the object no longer moves the particles.
  if (!soft_) {
    std::vector<Vec3> layout = localLayout();
    for (Vec3& p : layout) p = transform().transformPoint(p);
    return layout;
  }
  std::vector<Vec3> positions;
  positions.reserve(static_cast<std::size_t>(soft_->m_nodes.size()));
  for (int i = 0; i < soft_->m_nodes.size(); ++i) positions.push_back(bullet::fromBt(soft_->m_nodes[i].m_x));
  return positions;
}

Vec3 ParticleBody::particlePosition(int particle) const {
  if (!checkParticle(particle)) return transform().position();
  // This builds the whole layout to read one entry, so particlePositions is the better choice for
  // reading many.
  if (!soft_) return transform().transformPoint(localLayout()[static_cast<std::size_t>(particle)]);
  return bullet::fromBt(soft_->m_nodes[particle].m_x);
}

void ParticleBody::setMass(float kilograms) {
  if (!std::isfinite(kilograms) || kilograms <= 0.0f) {
    log::warn("physics: particle mass {} of \"{}\" is not positive; kept {}", kilograms, gameObject().name(), mass_);
    return;
  }
  mass_ = kilograms;
  applyMasses();
}

void ParticleBody::setDamping(float fraction) {
  // Written as a negated range test so that NaN, which fails both comparisons, is rejected as
  // well.
  if (!(fraction >= 0.0f && fraction <= 1.0f)) {
    log::warn("physics: particle damping {} of \"{}\" is not in 0..1; kept {}", fraction, gameObject().name(),
              damping_);
    return;
  }
  damping_ = fraction;
  applyMaterial();
}

void ParticleBody::setStiffness(float stiffness) {
  if (!(stiffness >= 0.0f && stiffness <= 1.0f)) {
    log::warn("physics: particle stiffness {} of \"{}\" is not in 0..1; kept {}", stiffness, gameObject().name(),
              stiffness_);
    return;
  }
  stiffness_ = stiffness;
  applyMaterial();
}

void ParticleBody::setSolverIterations(int iterations) {
  if (iterations < 1) {
    log::warn("physics: {} solver iterations for \"{}\" is too few; kept {}", iterations, gameObject().name(),
              iterations_);
    return;
  }
  iterations_ = iterations;
  applyMaterial();
}

int ParticleBody::attachToTransform(int particle, Transform& target, Vec3 localOffset) {
  if (!checkParticle(particle)) return -1;
  // Needs no refreshAnchors, since Transform attachments are not anchors; the next
  // followTransforms picks it up.
  attachments_.push_back({particle, Ref<Transform>(target), nullptr, localOffset, true});
  return attachmentCount() - 1;
}

int ParticleBody::attachToBody(int particle, RigidBody& body, Vec3 localOffset) {
  if (!checkParticle(particle)) return -1;
  attachments_.push_back({particle, nullptr, Ref<RigidBody>(body), localOffset, true});
  refreshAnchors();
  return attachmentCount() - 1;
}

bool ParticleBody::isAttachmentEnabled(int attachment) const {
  return attachment >= 0 && attachment < attachmentCount() &&
         attachments_[static_cast<std::size_t>(attachment)].enabled;
}

void ParticleBody::setAttachmentEnabled(int attachment, bool enabled) {
  if (!checkAttachment(attachment)) return;
  attachments_[static_cast<std::size_t>(attachment)].enabled = enabled;
  // Takes effect at once for a body attachment; for a Transform one the particle is held or let go
  // at the next followTransforms.
  refreshAnchors();
}

void ParticleBody::setAttachmentTarget(int attachment, Transform& target, Vec3 localOffset) {
  if (!checkAttachment(attachment)) return;
  Attachment& a = attachments_[static_cast<std::size_t>(attachment)];
  a.transform = target;
  // An attachment has one target, so the body is cleared before the refresh, which then drops its
  // old anchor.
  a.body = nullptr;
  a.offset = localOffset;
  refreshAnchors();
}

void ParticleBody::relayout() {
  // Kept in a local so that adding the body back does not depend on what removal leaves in
  // physics_. Removal must come before the reset, or the world would still refer to a destroyed
  // soft body.
  PhysicsWorld* physics = physics_;
  if (physics) physics->removeParticleBody(*this);
  soft_.reset();
  pinned_.clear();
  if (physics) physics->addParticleBody(*this);
}

void ParticleBody::onLiveChanged(bool live) {
  if (live)
    world().system<PhysicsWorld>().addParticleBody(*this);
  else if (physics_)
    physics_->removeParticleBody(*this);
}

bool ParticleBody::checkParticle(int particle) const {
  if (particle >= 0 && particle < particleCount()) return true;
  log::warn("physics: \"{}\" has no particle {} (it has {})", gameObject().name(), particle, particleCount());
  return false;
}

bool ParticleBody::checkAttachment(int attachment) const {
  if (attachment >= 0 && attachment < attachmentCount()) return true;
  log::warn("physics: \"{}\" has no particle attachment {} (it has {})", gameObject().name(), attachment,
            attachmentCount());
  return false;
}

void ParticleBody::enterWorld(btSoftBodyWorldInfo& info) {
  if (!soft_) {
    std::vector<Vec3> positions = localLayout();
    for (Vec3& p : positions) p = transform().transformPoint(p);
    soft_.reset(createSoftBody(info, positions));
    // Sized here because applyMasses reads one entry per node. Nothing is held until
    // followTransforms runs.
    pinned_.assign(positions.size(), false);
  }
  applyMaterial();
  applyMasses();
}

void ParticleBody::applyMaterial() {
  if (!soft_) return;
  soft_->m_cfg.kDP = damping_;
  soft_->m_cfg.piterations = iterations_;
  for (int i = 0; i < soft_->m_materials.size(); ++i) soft_->m_materials[i]->m_kLST = stiffness_;
  // Bullet derives link constants from the stiffness, so they are recomputed after the change.
  soft_->updateConstants();
}

void ParticleBody::applyMasses() {
  if (!soft_) return;
  const int count = soft_->m_nodes.size();
  // The share counts held particles too, and theirs is not passed on: 1 kg over 10 particles gives
  // 0.1 each, and with 2 held the solver sees 0.8. Mass 0 means immovable to Bullet.
  const float each = mass_ / static_cast<float>(count);
  for (int i = 0; i < count; ++i) soft_->setMass(i, pinned_[static_cast<std::size_t>(i)] ? 0.0f : each);
}

void ParticleBody::refreshAnchors() {
  if (!soft_) return;
  // Anchors are rebuilt from the list. Clearing the array leaves the nodes' attached flags set, so
  // those are reset by hand.
  soft_->m_anchors.clear();
  for (int i = 0; i < soft_->m_nodes.size(); ++i) soft_->m_nodes[i].m_battach = 0;
  if (!physics_) return;
  for (const Attachment& a : attachments_) {
    RigidBody* body = a.body.get();
    // An anchor keeps a raw pointer to the Bullet body, so only bodies in this same world qualify,
    // and this must run again when one enters or leaves.
    if (a.enabled && body && body->physics_ == physics_)
      soft_->appendAnchor(a.particle, body->body_.get(), bullet::toBt(a.offset));
  }
}

void ParticleBody::followTransforms(float dt) {
  if (!soft_ || dt <= 0.0f) return;
  std::vector<bool> pinned(pinned_.size(), false);
  std::vector<Vec3> targets(pinned_.size());
  for (const Attachment& a : attachments_) {
    Transform* target = a.transform.get();
    // A disabled attachment or a vanished target leaves its particle unmarked, which gives it its
    // mass back below.
    if (!a.enabled || !target) continue;
    const auto index = static_cast<std::size_t>(a.particle);
    pinned[index] = true;
    // If several attachments hold the same particle, the last one in the list wins.
    targets[index] = target->transformPoint(a.offset);
  }
  // Masses are touched only when the set of held particles changes, not on every step.
  if (pinned != pinned_) {
    pinned_ = std::move(pinned);
    applyMasses();
  }
  // A held particle gets the velocity that lands it on its target during the step.
  for (std::size_t i = 0; i < pinned_.size(); ++i) {
    if (!pinned_[i]) continue;
    btSoftBody::Node& node = soft_->m_nodes[static_cast<int>(i)];
    // From x = 1 to a target at 1.5 with dt 0.02 the velocity is 25, which covers the 0.5 in one
    // step. Being massless, the particle is not pulled off course by gravity or springs.
    node.m_v = (bullet::toBt(targets[i]) - node.m_x) / dt;
  }
}

}  // namespace sc
