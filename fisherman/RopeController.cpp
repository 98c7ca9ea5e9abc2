#include "fisherman/RopeController.h"

#include "core/GameController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "fisherman/PlayerController.h"

#include <algorithm>

namespace Brindle::Gameplay {

namespace {

template <typename T>
const T* entryFor(const std::vector<T>& entries, int level) {
  if (entries.empty()) return nullptr;
  return &entries[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(entries.size()) - 1))];
}

}  // namespace

void RopeController::OnCreate() {
  listen(GameController::OnRopeUpgraded, [this](int, float, bool withFx) { ListenUpgraded(withFx); });
  listen(GameController::OnSpeedUpgraded, [this](int, float, bool withFx) { ListenUpgraded(withFx); });
}

void RopeController::ListenUpgraded(bool withFx) {
  const PlayerController* fisherman = playerController.get();
  sc::LineRenderer* renderer = ropeMeshRenderer.get();
  if (!fisherman || !renderer) return;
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

}  // namespace Brindle::Gameplay
