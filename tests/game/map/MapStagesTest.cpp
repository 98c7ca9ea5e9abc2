// The map's stage arithmetic over a world's level set: which levels are bonus levels is read from
// the level templates themselves, looped the way the game loops them.

#include "core/GameController.h"
#include "map/MapController.h"
#include "tests/game/map/AquariumFixture.h"

#include <gtest/gtest.h>

namespace map_test {
namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::MapController;

class MapStages : public AquariumFixture {
 protected:
  // Three tutorial levels and a set of twelve whose eighth and twelfth are bonus levels.
  void SetUp() override {
    GameController::NumberOfTutorialLevels = 3;
    GameController::_levelSet.clear();
    for (int i = 0; i < 12; ++i) {
      const std::string name = "Stage_" + std::to_string(i);
      addLevel(name, {{"Fish_A"}}, i == 7 || i == 11);
      GameController::_levelSet.push_back(name);
    }
  }
};

TEST_F(MapStages, FollowTheBonusLevelsOfTheLevelTemplates) {
  for (const auto& [level, first] : {std::pair{1, 1}, {3, 3}, {4, 4}, {6, 4}, {8, 4}, {9, 9}, {12, 9}, {13, 13}})
    EXPECT_EQ(MapController::CalculateStageFirstLevel(level), first) << "level " << level;
  EXPECT_EQ(MapController::CalculateNumberOfLevelsOnStage(4, 0), 5);
  EXPECT_EQ(MapController::CalculateNumberOfLevelsOnStage(4, 1), 4);
  EXPECT_EQ(MapController::CalculateNumberOfLevelsOnStage(9, -1), 5);
  // Past the set the templates after the tutorial loop: level 13 plays index 3, and the next
  // bonus levels are 17 (index 7) and 21 (index 11).
  EXPECT_EQ(MapController::CalculateNumberOfLevelsOnStage(13, 0), 5);
  EXPECT_EQ(MapController::CalculateStageFirstLevel(21), 18);
  // The prefab id reads the set index (number - 1) % 12 as it stands: 8 and 12 by level 12,
  // then 20 and 24 (indices 7 and 11 again).
  EXPECT_EQ(MapController::CalculateStagePrefabId(7), 0);
  EXPECT_EQ(MapController::CalculateStagePrefabId(12), 2);
  EXPECT_EQ(MapController::CalculateStagePrefabId(24), 4);
}

}  // namespace
}  // namespace map_test
