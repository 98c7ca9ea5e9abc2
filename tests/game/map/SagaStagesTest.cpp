#include "map/SagaStages.h"

#include <gtest/gtest.h>

namespace map_test {
namespace {

using Brindle::Gameplay::SagaStages;

// Three tutorial levels, bonus levels 8 and 12.
SagaStages stages() {
  return SagaStages(3, [](int level) { return level == 8 || level == 12; });
}

TEST(SagaStages, StagesStartAfterEachBonusLevelAndTutorialLevelsStandAlone) {
  const SagaStages s = stages();
  for (const auto& [level, first] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 4}, {8, 4}, {9, 9}, {12, 9}, {13, 13}})
    EXPECT_EQ(s.CalculateStageFirstLevel(level), first) << "level " << level;
}

TEST(SagaStages, CountsTheLevelsOfTheStageBeforeTheStageItselfAndTheOneAfter) {
  const SagaStages s = stages();
  // The second argument picks the stage relative to the one the given level starts: 4 to 8 is five
  // levels, the one after it, 9 to 12, is four, and the one before 4 is tutorial level 3 alone.
  EXPECT_EQ(s.CalculateNumberOfLevelsOnStage(4, 0), 5);
  EXPECT_EQ(s.CalculateNumberOfLevelsOnStage(4, 1), 4);
  EXPECT_EQ(s.CalculateNumberOfLevelsOnStage(9, -1), 5);
  EXPECT_EQ(s.CalculateNumberOfLevelsOnStage(4, -1), 1) << "after a tutorial level";
}

TEST(SagaStages, AStageWithoutABonusLevelEndsInsteadOfRunningForever) {
  // With no bonus level the forward count has no natural end, so kLongestStage caps it; the search
  // backwards simply stops at level 1.
  const SagaStages none(0, [](int) { return false; });
  EXPECT_EQ(none.CalculateNumberOfLevelsOnStage(1, 0), SagaStages::kLongestStage + 1);
  EXPECT_EQ(none.CalculateStageFirstLevel(40), 1);
}

// A level set of five templates whose last is a bonus, after two tutorial levels: the bonus
// levels are those whose set index (number - 1) % 5 is 4.
int prefabId(int level, int setSize = 5) {
  return SagaStages::CalculateStagePrefabId(2, level, setSize, [](int index) { return index == 4; });
}

TEST(SagaStages, APrefabIdCountsTheBonusLevelsSinceTheTutorial) {
  for (const auto& [level, id] : {std::pair{1, 0}, {2, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {15, 3}, {1'000'000, 200'000}})
    EXPECT_EQ(prefabId(level), id) << "level " << level;
  EXPECT_EQ(prefabId(30, 0), 0) << "an empty level set";
  // The whole runs counted at once agree with a count level by level.
  for (int level = 1; level <= 60; ++level) {
    int counted = 0;
    for (int l = 3; l <= level; ++l) counted += (l - 1) % 7 == 4 || (l - 1) % 7 == 6;
    EXPECT_EQ(SagaStages::CalculateStagePrefabId(2, level, 7, [](int i) { return i == 4 || i == 6; }), counted)
        << "level " << level;
  }
}

}  // namespace
}  // namespace map_test
