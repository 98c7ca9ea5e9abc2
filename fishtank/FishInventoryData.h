#pragma once
// A fish catalogue: species in a meaningful order (the last visible one is the one unlocked
// last; the progression track hands species out by index). assets/config/FishInventoryData.json
// holds both catalogues of the game:
//   {"FishInventory": ["Clownfish", ...], "FishermanInventory": ["Clownfish", ...]}

#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"
#include "fishtank/FishData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Kestrel::FishTank {

struct FishInventoryData {
  static constexpr std::string_view kAssetName = "FishInventoryData";
  static constexpr std::string_view kRegularCatalogue = "FishInventory";
  static constexpr std::string_view kFishermanCatalogue = "FishermanInventory";

  std::vector<std::shared_ptr<FishData>> FishInventory;

  // The catalogue under that field of the asset; unknown species are reported and left out.
  static FishInventoryData Load(const sc::AssetDatabase& assets, std::string_view catalogue,
                                std::vector<sc::AssetProblem>& problems, std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static FishInventoryData Load(const sc::AssetDatabase& assets, std::string_view catalogue,
                                std::string_view assetName = kAssetName);
};

// `shoalcast validate`: both catalogues exist, name known species, and hold a default species.
void validateFishInventory(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Kestrel::FishTank
