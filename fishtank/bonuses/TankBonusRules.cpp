/*
 * Answers both questions from the current state and stores nothing, so a caller sees a new level
 * number or unlock at its next call.
 */
#include "fishtank/bonuses/TankBonusRules.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "fishtank/FishTankBonusConfigData.h"
#include "fishtank/HappyBonusManager.h"

namespace Kestrel::FishTank {

bool TankBonusRules::IsCohortActive() {
  const auto& happiness = Brindle::Gameplay::RemoteConfigLoader::HappinessConfig;
  // The start level itself counts: with StartAtLevel 5, level 5 is in and level 4 is out.
  return happiness.IsEnabled && Brindle::Gameplay::GameController::_currentUILevel >= happiness.StartAtLevel;
}

bool TankBonusRules::IsUnlocked(const FishTankBonusConfigData* bonus) {
  if (!bonus) return false;
  const HappyBonusManager* manager = HappyBonusManager::Instance();
  return manager && manager->IsBonusUnlocked(*bonus);
}

}  // namespace Kestrel::FishTank
