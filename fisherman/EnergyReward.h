#pragma once
// The progression reward that grants one more level of the energy track: it asks the upgrade
// panel, which raises the track.

#include "core/FisherRewardProgress.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace Brindle::Gameplay {

class EnergyReward : public sc::Behaviour, public FisherRewardProgress {
 public:
  static inline sc::Event<> OnEnergyUpgradeRequested;
  static constexpr std::string_view kRewardName = "More Energy To Fish More!";

  std::string m_Icon;
  const std::string& Icon() const override { return m_Icon; }
  void Icon(std::string icon) override { m_Icon = std::move(icon); }
  std::string_view Name() const override { return kRewardName; }

  // Raising with no panel listening is a no-op.
  void GiveReward() override { OnEnergyUpgradeRequested.raise(); }
};

}  // namespace Brindle::Gameplay
