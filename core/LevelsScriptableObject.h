#pragma once
// The level catalogue: the funnels in order, read from assets/config/Levels.json:
//   {"levels": ["StandardFunnel", "AltFunnel", "DynamicControlFunnel"]}
// Index 0 is the standard funnel, 1 the alternative one, 2 the dynamic-control one.

#include "core/LevelFunnelScriptableObject.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Gameplay {

struct LevelsScriptableObject {
  static constexpr std::string_view kAssetName = "Levels";
  // The kind of the assets under assets/levels/, one per level template.
  static constexpr std::string_view kLevelKind = "levels";

  std::vector<LevelFunnelScriptableObject> levels;

  // Faults go to problems; an absent asset is one of them and gives no funnel.
  static LevelsScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                     std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static LevelsScriptableObject Load(const sc::AssetDatabase& assets, std::string_view assetName = kAssetName);
};

// `shoalcast validate`: the three funnels exist, every template they name is a level of
// assets/levels/, and each funnel holds more templates than the tutorial levels, so the numbers
// have something to loop over.
void validateLevels(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Gameplay
