/*
 * Dresses a target at creation, then carries it once a net takes it. EnterNet fixes the offsets
 * that HeldGoal later adds to the net's moving content point, and starts a turn whose completion
 * starts the model's shake. OnUpdate does nothing until a net is set, then closes in on that goal.
 * The turn and the following act on the root while the shake acts on the model, so with a separate
 * model they do not overwrite each other.
 */
#include "flock/TargetSphereController.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Brindle::Gameplay {

namespace {

constexpr float kTurnSeconds = 0.25f;
constexpr float kShakeCycleSeconds = 0.5f;
constexpr float kShakeStrength = 60.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
constexpr float kFollowFraction = 0.5f;
constexpr float kHeldSpread = 0.4f;

bool catalogueInUse() { return RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled; }

// The remainder of a negative value is negative in C++, so count is added before the second
// modulo: -1 with count 3 gives -1, then 2. The count must not be zero; callers return early on an
// empty list.
int positiveModulo(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

bool TargetSphereController::IsDiscoverable() const { return catalogueInUse(); }

bool TargetSphereController::IsUndiscovered() const {
  return m_FishData && !m_FishData->SaveInfo().IsVisibleInGame;
}

int TargetSphereController::SellPrice() const {
  // The species price applies only when the catalogue is in use and species data is set; otherwise
  // the target's own price stands.
  return catalogueInUse() && m_FishData ? m_FishData->SellPrice : sellPrice;
}

sc::Color TargetSphereController::FishMainColor() const {
  return catalogueInUse() && m_FishData ? m_FishData->FishMainColor : sc::Color::white();
}

std::shared_ptr<sc::Material> TargetSphereController::GetLevelLoopMaterialVariant(int levelLoopId) const {
  if (variationMaterials.empty()) return nullptr;
  return variationMaterials[static_cast<std::size_t>(positiveModulo(levelLoopId, static_cast<int>(variationMaterials.size())))];
}

std::string TargetSphereController::GetLevelLoopSprite(int levelLoopId) const {
  if (variationSprites.empty()) return {};
  return variationSprites[static_cast<std::size_t>(positiveModulo(levelLoopId, static_cast<int>(variationSprites.size())))];
}

sc::Transform& TargetSphereController::ModelTransform() {
  if (sc::MeshRenderer* renderer = meshRenderer.get()) return renderer->transform();
  return transform();
}

void TargetSphereController::OnCreate() {
  sc::MeshRenderer* renderer = meshRenderer.get();
  if (!renderer) return;
  // Loop variants belong to play without the catalogue. The base IsDiscoverable returns the same
  // flag, so a plain target gets either a variant or the undiscovered look, not both.
  if (!catalogueInUse()) {
    const int loop = GameController::CalculateLoopIterationId(GameController::_currentUILevel);
    if (std::shared_ptr<sc::Material> variant = GetLevelLoopMaterialVariant(loop)) renderer->setMaterial(variant);
  }
  // Every material slot gets the same undiscovered material, with at least one entry even if the
  // renderer has none yet.
  if (IsDiscoverable() && IsUndiscovered() && m_UndiscoveredMaterial)
    renderer->setMaterials(std::vector<std::shared_ptr<sc::Material>>(std::max<std::size_t>(1, renderer->materials().size()),
                                                                      m_UndiscoveredMaterial));
}

void TargetSphereController::EnterNet(sc::Behaviour& holder, sc::Vec3 netStartPosition) {
  // The start point is flattened to height zero, whatever height the caller passes.
  _netStartPosition = {netStartPosition.x, 0.0f, netStartPosition.z};
  net = sc::Ref<sc::Behaviour>(holder);
  randomOffset_ = world().random().insideUnitSphere();
  if (sc::MeshRenderer* renderer = meshRenderer.get()) {
    const sc::Vec3 size = renderer->worldBounds().size();
    _meshSize = std::max(size.x, size.z);
  }
  const auto* content = dynamic_cast<const NetContentHolder*>(&holder);
  const sc::Vec3 contentPoint = content ? content->NetContentPoint() : holder.transform().position();
  const sc::Vec3 towardContent = contentPoint - _netStartPosition;
  const float length = glm::length(towardContent);
  // Shifts the target by a quarter of its larger horizontal extent, away from the start point: a
  // size of 2 gives 0.5. A zero length would divide by zero, so it yields no shift.
  _meshSizeOffset = length > 0.0f ? towardContent / length * _meshSize * 0.25f : sc::Vec3(0.0f);

  // Face the thrower as seen from a randomly shifted net centre, keeping the height.
  const sc::Vec3 netPosition = holder.transform().position();
  const sc::Vec3 facing(netStartPosition.x - (netPosition.x + randomOffset_.x), 0.0f,
                        netStartPosition.z - (netPosition.z + randomOffset_.z));
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // A zero vector has no direction to look along, so the current rotation is kept.
  const sc::Quat turned = glm::length(facing) > 0.0f ? sc::lookRotation(facing) : transform().rotation();
  // The tween may finish after the target is gone, so the callback holds a Ref and checks it
  // before use.
  sc::Ref<TargetSphereController> self(this);
  tweens.rotateTo(transform(), turned, kTurnSeconds).onComplete([self] {
    TargetSphereController* target = self.get();
    if (!target) return;
    sc::World& world = target->world();
    world.system<sc::TweenSystem>()
        .shake(target->ModelTransform(), sc::TransformPart::Rotation, sc::Vec3(kShakeStrength), kShakeCycleSeconds,
               kShakeVibrato, kShakeRandomness)
        .setEase(sc::Ease::Linear)
        .setLoops(-1)
        .setDelay(world.random().range(0.1f, 1.0f));
  });
}

// Requires a net, since the fallback dereferences the holder; OnUpdate checks that first. The
// random part, at most 0.4 long, spreads targets that share a net.
sc::Vec3 TargetSphereController::HeldGoal() const {
  const sc::Behaviour* holder = net.get();
  const auto* content = dynamic_cast<const NetContentHolder*>(holder);
  const sc::Vec3 contentPoint = content ? content->NetContentPoint() : holder->transform().position();
  return contentPoint + _meshSizeOffset + sc::Vec3(0.0f, -1.0f, 0.0f) + randomOffset_ * kHeldSpread;
}

void TargetSphereController::OnUpdate() {
  if (!net) return;
  // Covers half the remaining gap each update: a gap of 1 becomes 0.5, then 0.25.
  transform().setPosition(sc::lerp(transform().position(), HeldGoal(), kFollowFraction));
}

void TargetSphereController::OnDisable() {
  // Ends the looping shake, which would otherwise go on turning the model of a disabled target.
  if (sc::TweenSystem* tweens = world().findSystem<sc::TweenSystem>()) tweens->killAllOf(ModelTransform());
}

}  // namespace Brindle::Gameplay
