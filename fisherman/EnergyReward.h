#pragma once
// The progression reward that grants one more level of the energy track: it asks the upgrade
// panel, which raises the track.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace Brindle::Gameplay {

class EnergyReward : public sc::Behaviour {
 public:
  static inline sc::Event<> OnEnergyUpgradeRequested;
  static constexpr const char* Name = "More Energy To Fish More!";

  std::string m_Icon;
  const std::string& Icon() const { return m_Icon; }
  void Icon(std::string icon) { m_Icon = std::move(icon); }

  // Raising with no panel listening is a no-op.
  void GiveReward() { OnEnergyUpgradeRequested.raise(); }
};

}  // namespace Brindle::Gameplay
