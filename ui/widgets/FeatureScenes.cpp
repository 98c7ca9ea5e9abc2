/*
 * Decides whether each feature counts as on; configuration and build list are read afresh on a
 * call, and a negative build index means the scene is absent.
 */
#include "ui/widgets/FeatureScenes.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/World.h"

namespace Brindle::UI {

using Gameplay::RemoteConfigLoader;

bool FeatureScenes::FishTankEnabled(const sc::World& world) {
  return RemoteConfigLoader::FishTankConfig.IsEnabled && world.buildIndexOf(kFishTank) >= 0;
}

bool FeatureScenes::ShopEnabled(const sc::World& world) {
  return RemoteConfigLoader::ShopConfig.IsEnabled && world.buildIndexOf(kShop) >= 0;
}

}  // namespace Brindle::UI
