/*
 * Picks the opening screen by a fixed order of checks in which the first match wins, without
 * reading or changing any state beyond the facts passed in.
 */
#include "ui/screens/ScreenAfterLoad.h"

namespace Brindle::UI {

namespace {

LoadedScreen chooseWithSagaMap(const LoadFacts& facts) {
  if (facts.levelStartedFromMap) {
    // A restart before the level began returns to the map, even if the completed flag is set too.
    if (facts.wasRestarted && !facts.wasRestartedAfterStart) return LoadedScreen::SagaMap;
    if (facts.wasCompleted) return LoadedScreen::Aquarium;
    return LoadedScreen::UpgradesNoMap;
  }
  if (facts.wasCompleted) return LoadedScreen::Aquarium;
  return facts.wasRestartedAfterStart ? LoadedScreen::UpgradesNoMap : LoadedScreen::SagaMap;
}

}  // namespace

LoadedScreen ChooseScreenAfterLoad(const LoadFacts& facts) {
  if (facts.levelNumber == 1 && !facts.forceUpgradeView) return LoadedScreen::PlayAtOnce;
  if (facts.experiencedFisher) return LoadedScreen::Upgrades;
  // With two tutorial levels the map rules begin at level 4, since 3 > 3 fails.
  if (facts.sagaMap && facts.levelNumber > facts.tutorialLevels + 1) return chooseWithSagaMap(facts);
  return facts.levelIsNew ? LoadedScreen::Aquarium : LoadedScreen::Upgrades;
}

}  // namespace Brindle::UI
