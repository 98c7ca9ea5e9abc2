/*
 * Finds stage bounds by walking level by level to the nearest bonus level, and counts bonus levels
 * to choose a template.
 */
#include "map/SagaStages.h"

#include <algorithm>

namespace Brindle::Gameplay {

// With 2 tutorial levels and bonus levels 7 and 12, level 10 walks back to 8, and bonus level 7
// itself to 3.
int SagaStages::CalculateStageFirstLevel(int lvlUiId) const {
  const int t = tutorialLevels_;
  if (lvlUiId <= t) return lvlUiId;
  int first = lvlUiId;
  while (first - 1 > t && !isBonus_(first - 1)) --first;
  return first;
}

int SagaStages::nextBonusAfter(int from) const {
  for (int level = from + 1; level <= from + kLongestStage; ++level)
    if (isBonus_(level)) return level;
  return from + kLongestStage;
}

int SagaStages::CalculateNumberOfLevelsOnStage(int stageStart, int offsetFromPlayersStage) const {
  const int t = tutorialLevels_;
  if (offsetFromPlayersStage == -1) {
    const int last = stageStart - 1;
    if (last <= t) return 1;
    int previousBonus = t;
    // Starts below last, which closes that stage itself: with 2 tutorial levels, bonus level 7 and
    // stageStart 8, the count is 7 - 2 = 5.
    for (int level = last - 1; level > t; --level)
      if (isBonus_(level)) {
        previousBonus = level;
        break;
      }
    return last - std::max(t, previousBonus);
  }
  const int bonus = nextBonusAfter(stageStart);
  if (offsetFromPlayersStage == 0) return bonus - stageStart + 1;
  return nextBonusAfter(bonus + 1) - bonus;
}

int SagaStages::CalculateStagePrefabId(int tutorialLevels, int lvlUiId, int levelSetSize,
                                       const std::function<bool(int levelSetIndex)>& isBonusAtIndex) {
  if (levelSetSize <= 0) return 0;
  const int first = std::max(tutorialLevels, 0) + 1;
  if (lvlUiId < first) return 0;
  // Any run of levelSetSize numbers meets every index once: whole runs are counted at once.
  int perRun = 0;
  for (int index = 0; index < levelSetSize; ++index)
    if (isBonusAtIndex(index)) ++perRun;
  const int levels = lvlUiId - first + 1;
  // Division comes first and drops the remainder: 23 levels in a set of 10 with 2 bonus levels
  // give 4, and the loop below checks the other 3.
  int bonusLevels = levels / levelSetSize * perRun;
  for (int level = first + levels / levelSetSize * levelSetSize; level <= lvlUiId; ++level)
    if (isBonusAtIndex((level - 1) % levelSetSize)) ++bonusLevels;
  return bonusLevels;
}

}  // namespace Brindle::Gameplay
