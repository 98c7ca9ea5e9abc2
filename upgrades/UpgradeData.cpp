/*
 * Scales a level's base cost by the player's economy factor and keeps the result within the range
 * of int.
 */
#include "upgrades/UpgradeData.h"

#include "fisherman/PlayerController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Brindle::Data {

int UpgradeData::EconomyFactor() { return std::max(1, Gameplay::PlayerController::economyMultiplierFactor); }

int UpgradeData::UpgradeCost() const {
  // Multiplied in 64 bits: 2,000,000 times 2,000 is 4,000,000,000, which the clamp then lowers to
  // 2,147,483,647.
  const std::int64_t cost = static_cast<std::int64_t>(upgradeCost) * EconomyFactor();
  return static_cast<int>(std::clamp<std::int64_t>(cost, 0, std::numeric_limits<int>::max()));
}

}  // namespace Brindle::Data
