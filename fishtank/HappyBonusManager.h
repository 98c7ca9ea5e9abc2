#pragma once
// Which tank bonuses the happiness has unlocked. The bonuses are the designer's ordered list; an
// entry's place in it sets the level it needs: of N entries, entry i is unlocked from
// 100 / N * i up, so the first is always unlocked and four entries open at 0, 25, 50 and 75.
// Sits on the HappinessController's object and lives as long.

#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "fishtank/FishTankBonusConfigData.h"

#include <memory>
#include <vector>

namespace Kestrel::FishTank {

class HappinessController;

class HappyBonusManager : public Kestrel::Pattern::SingletonMB<HappyBonusManager> {
 public:
  sc::Ref<HappinessController> m_HappinessController;
  std::vector<std::shared_ptr<FishTankBonusConfigData>> m_Bonuses;

  const std::vector<std::shared_ptr<FishTankBonusConfigData>>& Bonuses() const { return m_Bonuses; }
  // The bonus is in the list and the current happiness reaches its place.
  bool IsBonusUnlocked(const FishTankBonusConfigData& bonus) const;
  // The same rule at a given level.
  bool IsBonusUnlockedAt(const FishTankBonusConfigData& bonus, int happinessLevel) const;

  // The first description of that kind in the list; null when there is none.
  template <typename Kind>
  std::shared_ptr<Kind> FindBonus() const {
    for (const auto& bonus : m_Bonuses)
      if (auto ofKind = std::dynamic_pointer_cast<Kind>(bonus)) return ofKind;
    return nullptr;
  }

 protected:
  void OnCreate() override;
};

}  // namespace Kestrel::FishTank
