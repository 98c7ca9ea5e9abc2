/*
 * Reads upgrade tracks from their JSON assets and checks them, collecting faults in a list instead
 * of stopping at the first. The collecting Load does the parsing; the other overload runs it with
 * a list of its own and logs what it holds, while validateUpgrades runs it over the track assets
 * and adds checks that span levels.
 */
#include "upgrades/UpgradeScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <string>

namespace Brindle::Data {

namespace {

// Prices are multiplied by the economy factor, so a base cost keeps far below the balance limit.
constexpr int kMaxBaseCost = 100'000'000;

}  // namespace

UpgradeScriptableObject UpgradeScriptableObject::Load(const sc::AssetDatabase& assets,
                                                      std::vector<sc::AssetProblem>& problems,
                                                      std::string_view assetName) {
  UpgradeScriptableObject track;
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "upgrades" / (std::string(assetName) + ".json")).string(), "",
                        "missing: an upgrade track"});
    return track;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  asset.require("discountIndex");
  asset.require("upgradeDatas");
  track.discountIndex = asset.number("discountIndex", kDefaultDiscountIndex, 0.0f, 1.0f);
  for (sc::FieldReader& level : asset.objects("upgradeDatas")) {
    level.require("upgradeCost");
    level.require("upgradeValue");
    UpgradeData data;
    data.upgradeCost = level.integer("upgradeCost", 0, 0, kMaxBaseCost);
    data.upgradeValue = level.number("upgradeValue", 0.0f);
    // Comes after both reads, because a field still unread at this point is what gets reported.
    level.reportUnreadFields();
    track.upgradeDatas.push_back(data);
  }
  asset.reportUnreadFields();
  return track;
}

UpgradeScriptableObject UpgradeScriptableObject::Load(const sc::AssetDatabase& assets, std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  UpgradeScriptableObject track = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return track;
}

void validateUpgrades(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  for (std::string_view name : UpgradeScriptableObject::kTrackAssets) {
    const UpgradeScriptableObject track = UpgradeScriptableObject::Load(assets, problems, name);
    // Load has already reported a missing asset; going on would add a second problem for the same
    // track, that it holds no level.
    if (!assets.has(name)) continue;
    const std::vector<UpgradeData>& levels = track.UpgradeDatas();
    if (levels.empty()) problems.push_back({assets.fileOf(name), "upgradeDatas", "the track holds no level"});
    // Each level is compared with the one just before it, and equal costs pass. Costs of 20, 10,
    // 15 give one problem, at upgradeDatas[1], since 15 is not below 10.
    for (std::size_t i = 1; i < levels.size(); ++i)
      if (levels[i].upgradeCost < levels[i - 1].upgradeCost)
        problems.push_back({assets.fileOf(name), "upgradeDatas[" + std::to_string(i) + "].upgradeCost",
                            "cheaper than the level before it"});
  }
}

}  // namespace Brindle::Data
