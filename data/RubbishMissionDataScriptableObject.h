#pragma once
// The ordered rubbish missions and the level number from which they are shown, read from
// assets/missions/RubbishMissions.json:
//   {"rubbishAppearLevel": 3, "rubbishMissions": [{"Amount": 5, "Reward": 100}, ...]}

#include "data/RubbishMission.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Data {

class RubbishMissionDataScriptableObject {
 public:
  static constexpr std::string_view kAssetName = "RubbishMissions";
  static constexpr int kDefaultAppearLevel = 3;

  int rubbishAppearLevel = kDefaultAppearLevel;
  std::vector<RubbishMission> rubbishMissions;

  int RubbishAppearLevel() const { return rubbishAppearLevel; }
  const std::vector<RubbishMission>& RubbishMissions() const { return rubbishMissions; }

  // Faults go to problems; an absent asset is one of them and gives no missions.
  static RubbishMissionDataScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                                 std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static RubbishMissionDataScriptableObject Load(const sc::AssetDatabase& assets,
                                                 std::string_view assetName = kAssetName);
};

// `shoalcast validate`: the missions exist, read cleanly, and ask for at least one piece each.
void validateRubbishMissions(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Data
