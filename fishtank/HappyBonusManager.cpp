/*
 * Decides whether a bonus is unlocked by walking the ordered list against the level read from the
 * HappinessController on the same object. Without that controller the level counts as 0, which
 * opens just the first entry.
 */
#include "fishtank/HappyBonusManager.h"

#include "engine/core/GameObject.h"
#include "fishtank/HappinessController.h"

namespace Kestrel::FishTank {

void HappyBonusManager::OnCreate() { m_HappinessController = gameObject().getComponent<HappinessController>(); }

bool HappyBonusManager::IsBonusUnlocked(const FishTankBonusConfigData& bonus) const {
  HappinessController* controller = m_HappinessController.get();
  return IsBonusUnlockedAt(bonus, controller ? controller->HappinessLevel() : 0);
}

bool HappyBonusManager::IsBonusUnlockedAt(const FishTankBonusConfigData& bonus, int happinessLevel) const {
  const std::size_t count = m_Bonuses.size();
  if (count == 0) return false;
  const float step = 100.0f / static_cast<float>(count);
  for (std::size_t i = 0; i < count; ++i) {
    // At level 60 with four entries, 0, 25 and 50 pass and 75 ends the walk. Bonuses match by
    // address, so an equal copy is not found.
    if (static_cast<float>(happinessLevel) < step * static_cast<float>(i)) return false;
    if (m_Bonuses[i].get() == &bonus) return true;
  }
  return false;
}

}  // namespace Kestrel::FishTank
