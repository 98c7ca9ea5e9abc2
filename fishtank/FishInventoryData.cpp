/*
 * Builds a catalogue by resolving the species names in one field of the designer data. The main
 * Load reports faults to the caller, and the shorter overload wraps it and logs them. Validation
 * runs the main Load for both catalogues, then looks for a default species in each.
 */
#include "fishtank/FishInventoryData.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <string>

namespace Kestrel::FishTank {

FishInventoryData FishInventoryData::Load(const sc::AssetDatabase& assets, std::string_view catalogue,
                                          std::vector<sc::AssetProblem>& problems, std::string_view assetName) {
  FishInventoryData data;
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(assetName) + ".json")).string(), "",
                        "missing: the fish catalogues"});
    return data;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  asset.require(catalogue);
  const std::vector<std::string> names = asset.texts(catalogue);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (assets.kindOf(names[i]) != FishData::kKind) {
      // The index points at the faulty entry: a bad third name is reported as "FishInventory[2]".
      problems.push_back({asset.file(), std::string(catalogue) + "[" + std::to_string(i) + "]",
                          "'" + names[i] + "' is not a species of assets/species/"});
      continue;
    }
    // Find gives both catalogues the same instance of a shared species. Faults inside the species
    // file are logged there and do not reach problems.
    if (std::shared_ptr<FishData> fish = FishData::Find(assets, names[i])) data.FishInventory.push_back(fish);
  }
  return data;
}

FishInventoryData FishInventoryData::Load(const sc::AssetDatabase& assets, std::string_view catalogue,
                                          std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  FishInventoryData data = Load(assets, catalogue, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return data;
}

void validateFishInventory(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  for (std::string_view catalogue : {FishInventoryData::kRegularCatalogue, FishInventoryData::kFishermanCatalogue}) {
    const FishInventoryData data = FishInventoryData::Load(assets, catalogue, problems);
    // Load has just reported the missing asset, so stopping here avoids a second report for the
    // other catalogue.
    if (!assets.has(FishInventoryData::kAssetName)) return;
    bool hasDefault = false;
    for (const auto& fish : data.FishInventory) hasDefault = hasDefault || fish->IsDefault;
    // An empty catalogue ends up here too.
    if (!hasDefault)
      problems.push_back({assets.fileOf(FishInventoryData::kAssetName), std::string(catalogue),
                          "holds no default species, so no fish would be visible in game"});
  }
}

}  // namespace Kestrel::FishTank
