#pragma once
// What one fisher level hands out, in order: a place, a species, energy.

#include "core/FisherRewardProgress.h"

#include <vector>

namespace Brindle::Gameplay {

class FisherRewardProgressPack {
 public:
  const std::vector<FisherRewardProgress*>& RewardsInPack() const { return m_RewardsInPack; }
  int NbRewardInPack() const { return static_cast<int>(m_RewardsInPack.size()); }
  // The first reward (the card's face); null for an empty pack.
  FisherRewardProgress* First() const { return m_RewardsInPack.empty() ? nullptr : m_RewardsInPack.front(); }

  void AddReward(FisherRewardProgress& reward) { m_RewardsInPack.push_back(&reward); }
  void GiveRewards() const {
    for (FisherRewardProgress* reward : m_RewardsInPack) reward->GiveReward();
  }

 private:
  // Not owned: the places, species and energy reward outlive the table built from them.
  std::vector<FisherRewardProgress*> m_RewardsInPack;
};

}  // namespace Brindle::Gameplay
