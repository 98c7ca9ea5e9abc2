/*
 * Reads the level catalogue by loading each funnel it names, and checks the result for the
 * validate command. Load fills the funnels in file order and collects faults; its second overload
 * wraps the first and logs them. validateLevels loads the same way, then adds checks that Load
 * leaves out: the number of funnels, the kind of each template and the length of each funnel.
 */
#include "core/LevelsScriptableObject.h"

#include "core/GameController.h"
#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <string>

namespace Brindle::Gameplay {

namespace {
constexpr std::size_t kFunnelCount = 3;
}  // namespace

LevelsScriptableObject LevelsScriptableObject::Load(const sc::AssetDatabase& assets,
                                                    std::vector<sc::AssetProblem>& problems,
                                                    std::string_view assetName) {
  LevelsScriptableObject catalogue;
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(assetName) + ".json")).string(), "",
                        "missing: the level catalogue"});
    return catalogue;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  asset.require("levels");
  // Each name adds an entry even when its asset is absent, so the funnels after it keep their
  // index.
  for (const std::string& funnel : asset.texts("levels"))
    catalogue.levels.push_back(LevelFunnelScriptableObject::Load(assets, funnel, problems));
  asset.reportUnreadFields();
  return catalogue;
}

LevelsScriptableObject LevelsScriptableObject::Load(const sc::AssetDatabase& assets, std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  LevelsScriptableObject catalogue = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return catalogue;
}

void validateLevels(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  const LevelsScriptableObject catalogue = LevelsScriptableObject::Load(assets, problems);
  // Load has already reported an absent catalogue, so stopping here avoids a second report about
  // the funnel count.
  if (!assets.has(LevelsScriptableObject::kAssetName)) return;
  const std::string catalogueFile = assets.fileOf(LevelsScriptableObject::kAssetName);
  if (catalogue.levels.size() != kFunnelCount)
    problems.push_back({catalogueFile, "levels",
                        "expected " + std::to_string(kFunnelCount) + " funnels (standard, alternative, dynamic control)"});
  for (const LevelFunnelScriptableObject& funnel : catalogue.levels) {
    // An absent funnel asset is empty, and the length check below would report it again.
    if (!assets.has(funnel.name)) continue;
    const std::string file = assets.fileOf(funnel.name);
    for (std::size_t i = 0; i < funnel.levelSet.size(); ++i)
      if (assets.kindOf(funnel.levelSet[i]) != LevelsScriptableObject::kLevelKind)
        problems.push_back({file, "levelSet[" + std::to_string(i) + "]",
                            "'" + funnel.levelSet[i] + "' is not a level of assets/levels/"});
    // Equal is not enough: with a tutorial count of 5, five templates are reported and six pass,
    // as one must remain to repeat after the tutorial.
    if (static_cast<int>(funnel.levelSet.size()) <= GameController::NumberOfTutorialLevels)
      problems.push_back({file, "levelSet",
                          "holds " + std::to_string(funnel.levelSet.size()) + " templates; more than the " +
                              std::to_string(GameController::NumberOfTutorialLevels) +
                              " tutorial levels are needed to loop"});
  }
}

}  // namespace Brindle::Gameplay
