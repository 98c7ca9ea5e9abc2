/*
 * Passes scene changes to the world and derives the game scene's name from the remote flags as
 * they stand at the call.
 */
#include "core/SceneLoad.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/World.h"

namespace Brindle::Gameplay {

void SceneLoad::LoadScene(const std::string& name) { world().loadScene(name); }

std::string_view SceneLoad::GameSceneName() {
  if (RemoteConfigLoader::IdleArcadeConfig.IsEnabled) return kIdleArcadeScene;
  if (RemoteConfigLoader::DynamicControlConfig.IsEnabled) return kDynamicControlScene;
  return kMainScene;
}

}  // namespace Brindle::Gameplay
