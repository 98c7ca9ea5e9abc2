#pragma once
// The fisherman's level track of the experienced fisher: each of its 50 levels hands out a pack of
// rewards when it is reached. A new place every fifth level; new species on levels 1 to 9 (but 5)
// and then on odd levels that are not multiples of five while species last; more energy on every
// level left empty, and once more on levels 2 and 6.
//
// The table is a pure function of the places and species lists, built when the progression
// starts, and only for the experienced fisher; without it nothing is handed out.

#include "core/FisherRewardProgress.h"
#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "fisherman/EnergyReward.h"
#include "upgrades/FisherRewardProgressPack.h"

#include <vector>

namespace Brindle::Gameplay {

class FisherProgression : public Kestrel::Pattern::SingletonMB<FisherProgression> {
 public:
  static constexpr int kLevels = 50;
  static constexpr int kLocationStep = 5;
  // Species 0 and 1 are there from the start, never a reward.
  static constexpr int kFirstRewardSpecies = 2;
  static constexpr int kEarlySpeciesLevels = 9;
  static constexpr int kLateSpeciesFrom = 11;
  static constexpr int kExtraEnergyLevels[] = {2, 6};

  sc::Ref<EnergyReward> m_EnergyReward;

  // The 50 packs (index = fisher level) for these places, species and energy reward.
  static std::vector<FisherRewardProgressPack> GenerateRewards(const std::vector<FisherRewardProgress*>& locations,
                                                               const std::vector<FisherRewardProgress*>& species,
                                                               FisherRewardProgress& energy);
  // The same for the game's places (ZoningController) and the fisherman's catalogue.
  std::vector<FisherRewardProgressPack> GenerateRewards();

  bool IsRewardExistingAtLevel(int level) const { return level > 0 && level < static_cast<int>(m_Rewards.size()); }
  // That level's pack, or null.
  const FisherRewardProgressPack* GetRewardAtLevel(int level) const;
  // A fisher level was just reached: its rewards are handed out.
  void ListenFisherUpgraded(int level, float value, bool withFx);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void BuildTable();

  std::vector<FisherRewardProgressPack> m_Rewards;
};

}  // namespace Brindle::Gameplay
