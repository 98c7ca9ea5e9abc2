/*
 * Passes scene requests to the world and maps game variants to scene names.
 */
#include "core/SceneLoad.h"

#include "engine/core/World.h"

namespace Brindle::Gameplay {

void SceneLoad::LoadScene(const std::string& name) { world().loadScene(name); }

std::string_view SceneLoad::GameSceneName(GameVariant variant) {
  switch (variant) {
    case GameVariant::IdleArcade:
      return kIdleArcadeScene;
    case GameVariant::DynamicControl:
      return kDynamicControlScene;
    case GameVariant::Standard:
      break;
  }
  // Standard arrives here, as would a value outside the enum.
  return kMainScene;
}

}  // namespace Brindle::Gameplay
