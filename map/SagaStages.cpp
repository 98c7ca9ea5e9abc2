/*
 * Finds stage limits by asking isBonus_ about one level after another; no result is stored, so
 * each call searches again.
 */
#include "map/SagaStages.h"

#include <algorithm>

namespace Brindle::Gameplay {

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
    // The stage before ended on a tutorial level, which is a stage of one.
    if (last <= t) return 1;
    int previousBonus = t;
    for (int level = last - 1; level > t; --level)
      if (isBonus_(level)) {
        previousBonus = level;
        break;
      }
    // With 3 tutorial levels, a start of 11 and a bonus at 5, this gives 10 - 5 = 5, levels 6 to
    // 10.
    return last - std::max(t, previousBonus);
  }
  const int bonus = nextBonusAfter(stageStart);
  if (offsetFromPlayersStage == 0) return bonus - stageStart + 1;
  return nextBonusAfter(bonus + 1) - bonus;
}

}  // namespace Brindle::Gameplay
