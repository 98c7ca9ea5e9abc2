#pragma once
// Which screen a freshly loaded level opens with, from what happened since the previous load.
// The screen controller gathers the facts and carries the choice out; keeping the choice apart
// lets every combination of layout, map and history be checked on its own.

namespace Brindle::UI {

enum class LoadedScreen {
  PlayAtOnce,     // level number 1: no screen, the level starts
  Upgrades,       // the between-levels screen with the upgrade panel
  Aquarium,       // the level aquarium, replaying the level just won
  SagaMap,        // the saga map, the between-levels screen hidden under it
  UpgradesNoMap,  // the between-levels screen, the map put away
};

struct LoadFacts {
  int levelNumber = 1;
  int tutorialLevels = 2;
  bool forceUpgradeView = false;  // the last attempt failed
  bool experiencedFisher = false;
  bool sagaMap = false;
  bool levelStartedFromMap = false;
  bool levelIsNew = false;  // an earlier load of this scene played another template
  bool wasCompleted = false;
  bool wasRestarted = false;
  bool wasRestartedAfterStart = false;
};

LoadedScreen ChooseScreenAfterLoad(const LoadFacts& facts);

}  // namespace Brindle::UI
