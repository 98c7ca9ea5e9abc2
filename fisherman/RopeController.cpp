/*
 * Restyles the rope when an upgrade event arrives and, frame by frame, sets where the hands grip
 * it and lays out its line. OnUpdate fills handPoint, gripPoint and hands from the figure, then
 * gives the IK its targets. OnLateUpdate draws from handPoint to the current net. Either step
 * leaves things as they are while a part it needs is missing.
 */
#include "fisherman/RopeController.h"

#include "core/GameController.h"
#include "engine/art/FishermanPoses.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "fisherman/IKHandsControl.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "fisherman/RopeAttachmentController.h"

#include <algorithm>

namespace Brindle::Gameplay {

namespace {

// Clamps the level into the list: with three entries, level 7 gives index 2 and level -1 index 0.
// The empty check comes first because std::clamp needs an upper bound no lower than 0.
template <typename T>
const T* entryFor(const std::vector<T>& entries, int level) {
  if (entries.empty()) return nullptr;
  return &entries[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(entries.size()) - 1))];
}

constexpr int kRopePoints = 12;
constexpr float kSlack = 0.6f;
// In front of the chest, where the idle hold has the hands.
constexpr sc::Vec3 kGripOnTorso{0.0f, 0.15f, 0.35f};

}  // namespace

void RopeController::OnCreate() {
  // Both events rebuild the whole look, because a fresh copy of the rope material needs the speed
  // texture put on again.
  listen(GameController::OnRopeUpgraded, [this](int, float, bool withFx) { ListenUpgraded(withFx); });
  listen(GameController::OnSpeedUpgraded, [this](int, float, bool withFx) { ListenUpgraded(withFx); });
}

void RopeController::ListenUpgraded(bool withFx) {
  const PlayerController* fisherman = playerController.get();
  sc::LineRenderer* renderer = ropeMeshRenderer.get();
  if (!fisherman || !renderer) return;
  // Entries must not be null, since the copy dereferences them. With no materials the texture is
  // skipped too, as it goes on the copy.
  if (const auto* material = entryFor(ropeUpgradeMaterials, fisherman->CurrentRopeUpgradeLevel())) {
    // Each rope gets its own copy, so the texture below leaves the shared material alone.
    auto own = std::make_shared<sc::Material>(**material);
    if (const std::string* texture = entryFor(ropeSpeedUpgradeTextures, fisherman->CurrentSpeedUpgradeLevel()))
      own->setTexture("_BaseMap", *texture);
    renderer->setMaterial(std::move(own));
  }
  if (withFx)
    if (sc::ParticleEffect* particles = upgradeParticles.get()) particles->play();
}

sc::Transform& RopeController::AttachmentOn(sc::Transform& ropeTarget) {
  if (sc::Transform* found = ropeTarget.find(kAttachmentName)) return *found;
  sc::GameObject& point = ropeTarget.gameObject().world().createObject(kAttachmentName, &ropeTarget);
  point.addComponent<RopeAttachmentController>().isRight = true;
  return point.transform();
}

void RopeController::OnUpdate() {
  // One empty reference is enough to look everything up again, and this repeats each frame until
  // all three are found.
  if (!hands || !gripPoint || !handPoint) linkCharacter();
  gripWithHands();
}

void RopeController::linkCharacter() {
  const PlayerController* fisherman = playerController.get();
  sc::Transform* character = fisherman ? fisherman->PlayerCharacter() : nullptr;
  if (!character) return;
  using sc::art::FishermanJoint;
  sc::Transform* handR = character->find(IKHandsControl::JointPath(FishermanJoint::HandR));
  sc::Transform* torso = character->find(IKHandsControl::JointPath(FishermanJoint::Torso));
  if (!handR || !torso) return;
  if (sc::Transform* point = handR->find(kHandPointName)) handPoint = AttachmentOn(*point);
  sc::Transform* grip = torso->find(kGripPointName);
  // A grip point already on the torso keeps its own position; the chest offset goes only to one
  // made here.
  if (!grip) {
    grip = &world().createObject(kGripPointName, torso).transform();
    grip->setLocalPosition(kGripOnTorso);
  }
  gripPoint = grip;
  IKHandsControl* ik = character->gameObject().getComponent<IKHandsControl>();
  hands = ik ? ik : &character->gameObject().addComponent<IKHandsControl>();
}

void RopeController::gripWithHands() {
  IKHandsControl* ik = hands.get();
  const sc::Transform* grip = gripPoint.get();
  const PlayerController* fisherman = playerController.get();
  const NetTransformController* net = fisherman ? fisherman->CurrentNet() : nullptr;
  if (!ik || !grip) return;
  const sc::Animator* animator = ik->gameObject().getComponent<sc::Animator>();
  const bool idleHold = net && animator && animator->layerCount() > 0 &&
                        animator->currentState(0) == sc::art::fisherman_states::kIdle;
  // Switched only on a change of state, not on every idle frame.
  if (idleHold != ik->ikActive) ik->SetActive(idleHold);
  if (!idleHold) return;
  const sc::Vec3 from = grip->position();
  const sc::Vec3 towardsNet = net->transform().position() - from;
  const float length = glm::length(towardsNet);
  ik->rightHandTarget = from;
  // With the grip at the origin and the net at (0, 0, 5), the left hand goes to (0, 0, 0.25). At
  // zero length both hands share one point, which avoids dividing by zero.
  ik->leftHandTarget = length > 0.0f ? from + towardsNet / length * kLeftGripSpacing : from;
}

void RopeController::OnLateUpdate() {
  const PlayerController* fisherman = playerController.get();
  sc::LineRenderer* line = ropeMeshRenderer.get();
  const sc::Transform* hand = handPoint.get();
  const NetTransformController* net = fisherman ? fisherman->CurrentNet() : nullptr;
  if (!line || !hand || !net) return;
  const sc::Vec3 from = hand->position();
  const sc::Vec3 to = net->transform().position();
  // The droop is 0.6 at distance 0, 0.3 at 4 and 0.15 at 12.
  const float sag = kSlack / (1.0f + glm::distance(from, to) * 0.25f);
  std::vector<sc::Vec3> points;
  points.reserve(kRopePoints);
  for (int i = 0; i < kRopePoints; ++i) {
    // Dividing by 11 rather than 12 lets t reach 1, so the last point sits on the net.
    const float t = static_cast<float>(i) / static_cast<float>(kRopePoints - 1);
    // 4t(1 - t) is 0 at both ends and 1 halfway, so sag is the greatest drop.
    points.push_back(from + (to - from) * t - sc::Vec3(0.0f, sag * 4.0f * t * (1.0f - t), 0.0f));
  }
  line->setPoints(std::move(points));
}

}  // namespace Brindle::Gameplay
