#include "fishtank/TankBonusRules.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "fishtank/FishTankBonusConfigData.h"

namespace Kestrel::FishTank {

bool TankBonusRules::IsCohortActive() {
  const auto& happiness = Brindle::Gameplay::RemoteConfigLoader::HappinessConfig;
  return happiness.IsEnabled && Brindle::Gameplay::GameController::_currentUILevel >= happiness.StartAtLevel;
}

bool TankBonusRules::IsUnlocked(const FishTankBonusConfigData* bonus) {
  if (!bonus) return false;
  // The tank's happiness is not in the game yet: no bonus is unlocked.
  return false;
}

}  // namespace Kestrel::FishTank
