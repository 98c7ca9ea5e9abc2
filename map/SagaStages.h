#pragma once
// The stages of the saga map: runs of level numbers that each end with a bonus level; each of the
// tutorial levels is a stage of its own. The arithmetic alone, over any test of which level is a
// bonus level; MapController answers it for the running game's level set.

#include <functional>
#include <utility>

namespace Brindle::Gameplay {

class SagaStages {
 public:
  // Whether the level of that displayed number is a bonus level.
  using BonusTest = std::function<bool(int levelUiId)>;

  // A stage without a bonus level ends after this many levels rather than never.
  static constexpr int kLongestStage = 200;

  SagaStages(int tutorialLevels, BonusTest isBonus) : tutorialLevels_(tutorialLevels), isBonus_(std::move(isBonus)) {}

  // L itself on a tutorial level, else the level after the previous bonus level (or the first
  // level after the tutorial).
  int CalculateStageFirstLevel(int lvlUiId) const;
  // For the stage starting at stageStart: offset -1 counts the stage before it, 0 the stage
  // itself, anything else the stage after it.
  int CalculateNumberOfLevelsOnStage(int stageStart, int offsetFromPlayersStage) const;

  // Which stage template a level's stage is drawn from: the number of bonus levels among the
  // levels after the tutorial up to lvlUiId, each looked up at level-set index (number - 1)
  // modulo the set's size. 0 for an empty set.
  static int CalculateStagePrefabId(int tutorialLevels, int lvlUiId, int levelSetSize,
                                    const std::function<bool(int levelSetIndex)>& isBonusAtIndex);

 private:
  // The first bonus level after `from`, or from + kLongestStage when none comes by then.
  int nextBonusAfter(int from) const;

  int tutorialLevels_;
  BonusTest isBonus_;
};

}  // namespace Brindle::Gameplay
