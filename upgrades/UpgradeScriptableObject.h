#pragma once
// One upgrade track as the designer tunes it, read from assets/upgrades/<Name>.json:
//   {"discountIndex": 0.5, "upgradeDatas": [{"upgradeCost": 20, "upgradeValue": 0.1}, ...]}
// The levels are listed in the order they are bought. discountIndex is the share of the price
// paid when a rewarded video unlocks the purchase.

#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"
#include "upgrades/UpgradeData.h"

#include <array>
#include <string_view>
#include <vector>

namespace Brindle::Data {

struct UpgradeScriptableObject {
  // One asset per track, in track-number order (net, rope, speed, energy, fisher).
  static constexpr std::array<std::string_view, 5> kTrackAssets = {"NetUpgrades", "RopeUpgrades", "SpeedUpgrades",
                                                                   "EnergyUpgrades", "FisherUpgrades"};
  static constexpr float kDefaultDiscountIndex = 0.5f;

  float discountIndex = kDefaultDiscountIndex;
  std::vector<UpgradeData> upgradeDatas;

  float DiscountIndex() const { return discountIndex; }
  const std::vector<UpgradeData>& UpgradeDatas() const { return upgradeDatas; }

  // Faults go to problems; an absent asset is one of them and gives a track without levels, which
  // the panel shows as full.
  static UpgradeScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                      std::string_view assetName);
  // As above; faults are logged.
  static UpgradeScriptableObject Load(const sc::AssetDatabase& assets, std::string_view assetName);
};

// `shoalcast validate`: every track exists, reads cleanly, holds at least one level, and its
// costs never fall from one level to the next.
void validateUpgrades(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Data
