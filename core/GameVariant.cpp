/*
 * Turns the remote configuration's switches into one game variant, and a variant into its scene's
 * name.
 */
#include "core/GameVariant.h"

#include "core/RemoteConfigLoader.h"
#include "core/SceneLoad.h"

namespace Brindle::Gameplay {

GameVariant ChooseGameVariant() {
  if (RemoteConfigLoader::IdleArcadeConfig.IsEnabled) return GameVariant::IdleArcade;
  if (RemoteConfigLoader::DynamicControlConfig.IsEnabled) return GameVariant::DynamicControl;
  return GameVariant::Standard;
}

std::string_view GameSceneOf(GameVariant variant) {
  switch (variant) {
    case GameVariant::IdleArcade: return SceneLoad::kIdleArcadeScene;
    case GameVariant::DynamicControl: return SceneLoad::kDynamicControlScene;
    // Leaves the switch instead of returning, so Standard and any value outside the enumerators
    // share the main scene below.
    case GameVariant::Standard: break;
  }
  return SceneLoad::kMainScene;
}

}  // namespace Brindle::Gameplay
