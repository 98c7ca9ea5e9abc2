#pragma once
// One level of an upgrade track: what it costs and what it adds to the track's value.

namespace Brindle::Data {

struct UpgradeData {
  int upgradeCost = 0;
  float upgradeValue = 0.0f;

  // The base cost times the economy factor, held at the largest balance instead of overflowing.
  int UpgradeCost() const;
  float UpgradeValue() const { return upgradeValue; }

  // The fisherman's economy factor; 0 (or less) counts as 1.
  static int EconomyFactor();
};

}  // namespace Brindle::Data
