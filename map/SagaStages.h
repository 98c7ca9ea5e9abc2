#pragma once
// The stages of the saga map: runs of level numbers that each end with a bonus level; each of the
// tutorial levels is a stage of its own. The aquarium screen uses these to know which levels
// share the player's stage until the map itself takes them over.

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

 private:
  // The first bonus level after `from`, or from + kLongestStage when none comes by then.
  int nextBonusAfter(int from) const;

  int tutorialLevels_;
  BonusTest isBonus_;
};

}  // namespace Brindle::Gameplay
