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
  EXPECT_EQ(s.CalculateNumberOfLevelsOnStage(4, 0), 5);
  EXPECT_EQ(s.CalculateNumberOfLevelsOnStage(4, 1), 4);
  EXPECT_EQ(s.CalculateNumberOfLevelsOnStage(9, -1), 5);
  EXPECT_EQ(s.CalculateNumberOfLevelsOnStage(4, -1), 1) << "after a tutorial level";
}

TEST(SagaStages, AStageWithoutABonusLevelEndsInsteadOfRunningForever) {
  const SagaStages none(0, [](int) { return false; });
  EXPECT_EQ(none.CalculateNumberOfLevelsOnStage(1, 0), SagaStages::kLongestStage + 1);
  EXPECT_EQ(none.CalculateStageFirstLevel(40), 1);
}

}  // namespace
}  // namespace map_test
