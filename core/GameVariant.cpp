#include "core/GameVariant.h"

#include "core/RemoteConfigLoader.h"

namespace Brindle::Gameplay {

GameVariant ChooseGameVariant() {
  if (RemoteConfigLoader::IdleArcadeConfig.IsEnabled) return GameVariant::IdleArcade;
  if (RemoteConfigLoader::DynamicControlConfig.IsEnabled) return GameVariant::DynamicControl;
  return GameVariant::Standard;
}

}  // namespace Brindle::Gameplay
