/*
 * Loads rubbish missions from the game's own assets or from a JSON file written to a temporary
 * folder, then checks both the values that come out and the problems reported on the way. Loading
 * repairs what it can and names each fault by its field path, while a separate validation pass
 * looks at whether a reward can be paid out. The cases are independent, each with its own database
 * and problem list.
 */
#include "data/RubbishMissionDataScriptableObject.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Brindle::Data::RubbishMission;
using Brindle::Data::RubbishMissionDataScriptableObject;

// The size is asserted, not just expected, because front() on an empty list would be undefined.
TEST(RubbishMissionDataTest, TheGamesMissionsReadCleanly) {
  sc::AssetDatabase assets;
  ASSERT_TRUE(assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets"));
  std::vector<sc::AssetProblem> problems;
  const RubbishMissionDataScriptableObject data = RubbishMissionDataScriptableObject::Load(assets, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(data.RubbishAppearLevel(), 3);
  ASSERT_GE(data.RubbishMissions().size(), 3u);
  EXPECT_EQ(data.RubbishMissions().front(), (RubbishMission{5, 100}));
}

// An Amount of 0 and an absent one both become 1, the bare number 3 is dropped, and the unknown
// Bonus is reported while its mission stays. Four entries therefore give three missions and, with
// the appear level, five problems.
TEST(RubbishMissionDataTest, FaultyMissionsAreReportedAndKeptUsable) {
  sc::test::TempDirectory folder;
  folder.write("missions/RubbishMissions.json",
               R"({"rubbishAppearLevel": 0, "rubbishMissions": [{"Amount": 0, "Reward": 10}, {"Reward": 5}, 3,
                   {"Amount": 4, "Reward": 20, "Bonus": 1}]})");
  sc::AssetDatabase assets;
  assets.load(folder.path());
  std::vector<sc::AssetProblem> problems;
  const RubbishMissionDataScriptableObject data = RubbishMissionDataScriptableObject::Load(assets, problems);
  EXPECT_EQ(data.rubbishAppearLevel, 1) << "clamped to the first level";
  EXPECT_EQ(data.rubbishMissions, (std::vector<RubbishMission>{{1, 10}, {1, 5}, {4, 20}}));
  // Sorted so that the order of reporting does not matter. The indices are those in the file: [3]
  // is the mission that ends up third in the loaded list.
  std::vector<std::string> fields;
  for (const sc::AssetProblem& p : problems) fields.push_back(p.field);
  std::sort(fields.begin(), fields.end());
  EXPECT_EQ(fields, (std::vector<std::string>{"rubbishAppearLevel", "rubbishMissions[0].Amount",
                                              "rubbishMissions[1].Amount", "rubbishMissions[2]",
                                              "rubbishMissions[3].Bonus"}));
}

// Only the second mission is named, since 100 is a whole number of tens.
TEST(RubbishMissionDataTest, ValidationNamesARewardThatCoinsOfTenCannotPayInFull) {
  sc::test::TempDirectory folder;
  folder.write("missions/RubbishMissions.json",
               R"({"rubbishAppearLevel": 3, "rubbishMissions": [{"Amount": 5, "Reward": 100}, {"Amount": 8, "Reward": 25}]})");
  sc::AssetDatabase assets;
  assets.load(folder.path());
  std::vector<sc::AssetProblem> problems;
  Brindle::Data::validateRubbishMissions(assets, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].field, "rubbishMissions[1].Reward");
  EXPECT_EQ(problems[0].message, "paid in coins of 10: only 20 of 25 would reach the player");
}

// The folder is left empty: loading falls back to defaults and reports the absence once.
TEST(RubbishMissionDataTest, AMissingAssetGivesNoMissions) {
  sc::test::TempDirectory folder;
  sc::AssetDatabase assets;
  assets.load(folder.path());
  std::vector<sc::AssetProblem> problems;
  const RubbishMissionDataScriptableObject data = RubbishMissionDataScriptableObject::Load(assets, problems);
  EXPECT_TRUE(data.rubbishMissions.empty());
  EXPECT_EQ(data.rubbishAppearLevel, RubbishMissionDataScriptableObject::kDefaultAppearLevel);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, "missing: the rubbish missions");
}

}  // namespace
