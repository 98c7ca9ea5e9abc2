/*
 * Reads the missions asset into a list and checks it for validation. The Load that takes problems
 * does the reading; the other Load wraps it and logs what was collected. validateRubbishMissions
 * also starts from the first one, then adds rules that loading does not enforce. A mission with a
 * faulty field is still added to the list, with a fallback in place of that field.
 */
#include "data/RubbishMissionDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <string>

namespace Brindle::Data {

RubbishMissionDataScriptableObject RubbishMissionDataScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                            std::vector<sc::AssetProblem>& problems,
                                                                            std::string_view assetName) {
  RubbishMissionDataScriptableObject data;
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "missions" / (std::string(assetName) + ".json")).string(), "",
                        "missing: the rubbish missions"});
    // The result still carries the default appear level of 3 beside its empty list.
    return data;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  asset.require("rubbishAppearLevel");
  asset.require("rubbishMissions");
  data.rubbishAppearLevel = asset.integer("rubbishAppearLevel", kDefaultAppearLevel, 1);
  for (sc::FieldReader& mission : asset.objects("rubbishMissions")) {
    mission.require("Amount");
    mission.require("Reward");
    // The fallback and the smallest accepted amount are both 1; for the reward both are 0.
    const int amount = mission.integer("Amount", 1, 1);
    const int reward = mission.integer("Reward", 0, 0);
    mission.reportUnreadFields();
    data.rubbishMissions.push_back({amount, reward});
  }
  asset.reportUnreadFields();
  return data;
}

RubbishMissionDataScriptableObject RubbishMissionDataScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                            std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  RubbishMissionDataScriptableObject data = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return data;
}

void validateRubbishMissions(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  const RubbishMissionDataScriptableObject data = RubbishMissionDataScriptableObject::Load(assets, problems);
  const std::string file = assets.fileOf(RubbishMissionDataScriptableObject::kAssetName);
  // Load has already reported an absent asset, so the has test keeps it from being reported again
  // as an empty list.
  if (assets.has(RubbishMissionDataScriptableObject::kAssetName) && data.rubbishMissions.empty())
    problems.push_back({file, "rubbishMissions", "the list holds no mission"});
  for (std::size_t i = 0; i < data.rubbishMissions.size(); ++i) {
    const int reward = data.rubbishMissions[i].Reward;
    // A reward of 0 or 100 passes. A reward of 105 leaves a remainder of 5, and the problem says
    // that only 100 of 105 would reach the player.
    if (reward % kRewardCoinValue == 0) continue;
    problems.push_back({file, "rubbishMissions[" + std::to_string(i) + "].Reward",
                        "paid in coins of " + std::to_string(kRewardCoinValue) + ": only " +
                            std::to_string(reward - reward % kRewardCoinValue) + " of " + std::to_string(reward) +
                            " would reach the player"});
  }
}

}  // namespace Brindle::Data
