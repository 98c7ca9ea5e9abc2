/*
 * Drives the whole aquarium screen through its public calls and static events: which levels it
 * shows and with what status, how it gathers discoveries, how it swaps cameras, and how it replays
 * a win. Most tests build the screen, set _currentUILevel and then call Show, which reads that
 * level; Show(true) plays the win replay and Show(false) opens the finished state. Discoveries are
 * raised on GameController::OnFishUnlocked before the replay starts, because the replay works from
 * what was gathered by then. The replay tests measure their times from the moment of Show and step
 * frame by frame between checkpoints.
 */
#include "AquariumFixture.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SnappingScrollView.h"
#include "engine/ui/Text.h"
#include "map/AquariumQuestionMark.h"
#include "map/AquariumUIController.h"
#include "ui/widgets/FeatureScenes.h"
#include "ui/widgets/ScreenEvents.h"

#include <vector>

namespace map_test {
namespace {

using AquariumScreen = AquariumFixture;

// The current level comes in as the second argument. Levels 4, 5 and 6 lie just below, on and just
// above 5, so a comparison that is off by one fails.
TEST_F(AquariumScreen, LevelStatusFollowsTheCurrentLevelOutsideSagaMode) {
  Aquarium& aquarium = buildScreen(3);
  EXPECT_EQ(aquarium.CalculateLevelStatus(4, 5), LevelStatus::Completed);
  EXPECT_EQ(aquarium.CalculateLevelStatus(5, 5), LevelStatus::Current);
  EXPECT_EQ(aquarium.CalculateLevelStatus(6, 5), LevelStatus::Locked);
}

TEST_F(AquariumScreen, InSagaModeEveryUnfinishedLevelOfTheStageIsCurrent) {
  Aquarium& aquarium = buildScreen(3);
  RemoteConfigLoader::SagaMapConfig.IsEnabled = true;
  aquarium._currentStageFirstLvlNr = 4;
  aquarium._currentStageLastLvlNr = 8;
  auto& records = GameController::StageLevelsCompletionData();
  // Each record holds the level number, whether it is completed, and its fish flags. Level 7 has
  // no record on purpose.
  records = {{4, true, {}}, {5, false, {}}, {6, false, {}}};
  struct Case {
    int level;
    LevelStatus expected;
  };
  // The stage runs from 4 to 8. Level 3 lies before it and counts as completed, 9 lies after it
  // and is locked. Inside it the record decides: 4 is completed, while 5, 6 and the recordless 7
  // are all current, even though 6 and 7 come after the current level 5.
  for (const Case c : {Case{3, LevelStatus::Completed}, Case{4, LevelStatus::Completed}, Case{5, LevelStatus::Current},
                       Case{6, LevelStatus::Current}, Case{7, LevelStatus::Current}, Case{9, LevelStatus::Locked}})
    EXPECT_EQ(aquarium.CalculateLevelStatus(c.level, 5), c.expected) << "level " << c.level;
}

// The window reaches three levels down but only two up at distance 3: current level 10 gives 7 to
// 12. Current level 2 gives 1 to 4, because the lower end stops at level 1.
TEST_F(AquariumScreen, ShowsTheLevelsWithinTheVisibilityDistanceAndNeverRemovesPanels) {
  Aquarium& aquarium = buildScreen(3);
  GameController::_currentUILevel = 2;
  aquarium.Show(false);
  EXPECT_EQ(levelIdsOf(aquarium), (std::vector<int>{1, 2, 3, 4}));

  GameController::_currentUILevel = 10;
  aquarium.Show(false);
  EXPECT_EQ(levelIdsOf(aquarium), (std::vector<int>{7, 8, 9, 10, 11, 12}));
  std::vector<LevelStatus> statuses;
  // In panel order: 7, 8 and 9 are behind the player, 10 is current, 11 and 12 are still ahead.
  for (const LevelAquarium* panel : aquarium.Panels()) statuses.push_back(panel->Status());
  EXPECT_EQ(statuses, (std::vector<LevelStatus>{LevelStatus::Completed, LevelStatus::Completed, LevelStatus::Completed,
                                                LevelStatus::Current, LevelStatus::Locked, LevelStatus::Locked}));

  GameController::_currentUILevel = 4;
  aquarium.Show(false);
  EXPECT_EQ(aquarium.Panels().size(), 6u) << "panels are kept for later openings";
  // Current level 4 shows levels 1 to 6. Six levels with a difference of 6 between the bounds mean
  // that one bound is exclusive.
  EXPECT_EQ(aquarium.maxLvlId - aquarium.minLvlId, 6);
}

// The current level has already moved on to 10 when Show(true) runs, yet the panels open one step
// behind: level 9 (index 2, as the window starts at 7) is still current and level 10 still locked.
// The replay needs this starting state to have something to change.
TEST_F(AquariumScreen, AfterAWinThePanelsFirstShowTheStateBeforeTheWin) {
  Aquarium& aquarium = buildScreen(3);
  GameController::_currentUILevel = 10;
  aquarium.Show(true);
  const std::vector<LevelAquarium*> panels = aquarium.Panels();
  EXPECT_EQ(panels[2]->LevelId(), 9);
  EXPECT_EQ(panels[2]->Status(), LevelStatus::Current);
  EXPECT_EQ(panels[3]->Status(), LevelStatus::Locked);
}

// The tank is drawn by the aquarium's camera, so its size on the screen follows the screen's height.
class StarUnderTheTank : public AquariumFixture, public ::testing::WithParamInterface<float> {};

TEST_P(StarUnderTheTank, TheStarAndTheCounterStandJustBelowTheTank) {
  // Replaces the size set by the fixture's constructor, and must come before buildScreen so the
  // screen is laid out for this height.
  world.input().setScreenSize({1080.0f, GetParam()});
  Aquarium& aquarium = buildScreen(3);
  GameController::_currentUILevel = 3;
  aquarium.Show(false);
  for (int i = 0; i < 30; ++i) step();  // the current tank has stepped forward
  // Current level 3 shows levels 1 to 5, so index 2 is the current tank.
  LevelAquarium& panel = *aquarium.Panels()[2];
  const sc::Bounds tank = panel._aquariumRenderer->worldBounds();
  // The camera stands on the low z side, so the smallest y and z give the lower front edge, which
  // perspective draws lowest on the screen.
  const float tankBottom = panel._aquariumCamera->worldToScreenPoint({tank.center.x, tank.min().y, tank.min().z}).y;
  const sc::Rect star = panel._levelCompletedEmpty->getComponent<sc::RectTransform>()->screenRect();
  const sc::Rect counter = panel._foundFishPanel->screenRect();
  // Screen y grows upwards, so y plus height is an element's top edge. The star's top must lie
  // below the tank but within 5% of the screen height, which is 96 pixels at 1920.
  EXPECT_LT(star.y + star.height, tankBottom) << "the tank hides part of the star";
  EXPECT_GT(star.y + star.height, tankBottom - 0.05f * GetParam()) << "the star belongs to the tank above it";
  EXPECT_LT(counter.y + counter.height, star.y);
}

// The width stays at 1080, so the height to width ratio runs from 1.5 to about 2.17.
INSTANTIATE_TEST_SUITE_P(ScreenHeights, StarUnderTheTank, ::testing::Values(1920.0f, 2340.0f, 1620.0f));

TEST_F(AquariumScreen, DiscoveriesAreGatheredOnceEachAndPerLevelInSagaMode) {
  Aquarium& aquarium = buildScreen(3);
  GameController::_currentUILevel = 6;
  // Repeats are dropped and the order of first discovery is kept: 1, 1, 0, 1 becomes 1, 0.
  for (int fish : {1, 1, 0, 1}) GameController::OnFishUnlocked.raise(fish);
  EXPECT_EQ(aquarium._newUnlockedFish, (std::vector<int>{1, 0}));
  EXPECT_TRUE(aquarium._newUnlockedFishForLevel.empty());

  RemoteConfigLoader::SagaMapConfig.IsEnabled = true;
  // The overall list carries on and gains only 2, as 0 is already in it. The list for level 6
  // starts empty and drops repeats on its own, so it takes both 2 and 0.
  for (int fish : {2, 2, 0}) GameController::OnFishUnlocked.raise(fish);
  EXPECT_EQ(aquarium._newUnlockedFish, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(aquarium._newUnlockedFishForLevel[6], (std::vector<int>{2, 0}));
}

TEST_F(AquariumScreen, OpeningSwitchesToItsOwnCameraAndClosingSwitchesBack) {
  // The tagged camera is created before the screen, so it is there to be switched off when the
  // aquarium opens.
  sc::GameObject& mainObject = world.createObject("Main Camera");
  mainObject.setTag("MainCamera");
  sc::Camera& mainCamera = mainObject.addComponent<sc::Camera>();
  Aquarium& aquarium = buildScreen(3);
  EXPECT_FALSE(aquarium._canvas->activeSelf()) << "hidden until shown";
  GameController::_currentUILevel = 3;
  aquarium.Show(false);
  EXPECT_TRUE(aquarium.IsShowing());
  EXPECT_TRUE(aquarium._canvas->activeSelf());
  EXPECT_FALSE(mainCamera.enabled());
  EXPECT_TRUE(aquarium._aquariumCamera->enabled());
  aquarium.Hide();
  EXPECT_FALSE(aquarium._canvas->activeSelf());
  EXPECT_TRUE(mainCamera.enabled());
  EXPECT_FALSE(aquarium._aquariumCamera->enabled());
}

TEST_F(AquariumScreen, GoFishingClosesTheScreenWhenNoScreenControllerIsThere) {
  Aquarium& aquarium = buildScreen(3);
  GameController::_currentUILevel = 3;
  aquarium.Show(false);
  step();
  // Raising onClick directly would work on a hidden button too, so this makes sure that a player
  // could have pressed it.
  ASSERT_TRUE(aquarium._goFishingButton->gameObject().activeInHierarchy());
  aquarium._goFishingButton->onClick.raise();
  EXPECT_FALSE(aquarium.IsShowing());
}

TEST_F(AquariumScreen, OnLevelThreeGoFishingWaitsForTheTankOnlyWhenTheTankCanBeOpened) {
  // The config and the level are set before the screen is built, so its start-up already runs with
  // them.
  RemoteConfigLoader::FishTankConfig.IsEnabled = true;
  GameController::_currentUILevel = 3;
  buildScreen(3);
  auto* companion = world.findObjectOfType<Brindle::UI::AquariumUIController>(true);
  ASSERT_NE(companion, nullptr);
  const sc::CanvasGroup& goFishing = *companion->playButtonCanvasGroup;
  // The build has no tank scene: waiting for a visit there would hold the player for ever.
  Brindle::UI::ScreenEvents::OnShowAquarium.raise();
  EXPECT_TRUE(goFishing.interactable());
  EXPECT_FLOAT_EQ(goFishing.alpha(), 1.0f);

  // The scene's builder is empty: having the scene registered is enough to change the outcome of
  // the same event.
  world.addScene(Brindle::UI::FeatureScenes::kFishTank, [](sc::World&, sc::Scene&) {});
  Brindle::UI::ScreenEvents::OnShowAquarium.raise();
  EXPECT_FALSE(goFishing.interactable()) << "the tank is there to be visited first";
}

// The replay after winning level 4 (fish 0, 1 and 2 found there), driven frame by frame.
class WinReplay : public AquariumFixture {
 protected:
  // The level is already 5 while the replay is about level 4. Discoveries are raised before Show
  // so that they are gathered for it, and both subscriptions are made before Show so that no event
  // is missed.
  WinReplay() : aquarium(buildScreen(3)) {
    GameController::_currentUILevel = 5;
    for (int fish : {0, 1, 2}) GameController::OnFishUnlocked.raise(fish);
    fishUnlocks = LevelAquarium::OnFishUnlock.subscribe([this] { fishTimes.push_back(now() - shownAt); });
    tankUnlocks = LevelAquarium::OnAquariumUnlock.subscribe([this] { unlockTimes.push_back(now() - shownAt); });
    shownAt = now();
    aquarium.Show(true);
  }

  // Panel indices: levels 2..7, so level 4 (just won) is panel 2 and level 5 is panel 3.
  LevelAquarium& won() { return *aquarium.Panels()[2]; }
  LevelAquarium& next() { return *aquarium.Panels()[3]; }
  sc::Image& checkOf(LevelAquarium& panel) { return *panel._levelCompletedCheckMark.get(); }
  sc::GameObject& button() { return aquarium._goFishingButton->gameObject(); }
  // Takes a time since Show, not a duration, so checkpoints in a test must rise; a time already
  // passed steps nothing. The small margin keeps rounding in the summed frame times from adding an
  // extra frame.
  void stepUntil(double secondsAfterShow) {
    while (now() - shownAt < secondsAfterShow - 1e-6) step();
  }

  Aquarium& aquarium;
  double shownAt = 0.0;
  std::vector<double> fishTimes;
  std::vector<double> unlockTimes;
  // Declared after the vectors that their callbacks fill, so the connections are destroyed first.
  sc::ScopedConnection fishUnlocks;
  sc::ScopedConnection tankUnlocks;
};

// The checkpoints fall between the beats of the replay: fish at 0.5, 1.2 and 1.9 s, the star
// filled by 3.8 s, the slide done by 5 s, the unlock at 5.5 s, and the lock gone with the button
// shown by 6.6 s. Changing one duration shifts the later beats, so these times have to be adjusted
// together.
TEST_F(WinReplay, FoundFishPopInOneAfterAnotherThenTheStarFillsTheViewSlidesAndTheNextLevelUnlocks) {
  auto* view = aquarium._scrollSnap.get();
  EXPECT_EQ(view->currentPage(), 2) << "starts on the level just won";
  EXPECT_TRUE(won()._isFocused);
  EXPECT_FALSE(button().activeSelf()) << "the button waits for the end";

  stepUntil(2.5);
  ASSERT_EQ(fishTimes.size(), 3u);
  // Each grows for half of the 1 s pop-in, 0.7 s after the one before.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(fishTimes[i], 0.5 + 0.7 * static_cast<double>(i), 2.5 * kFrame) << i;

  stepUntil(3.1);
  EXPECT_TRUE(checkOf(won()).gameObject().activeSelf());
  EXPECT_FLOAT_EQ(checkOf(won()).fillAmount(), 0.0f) << "the star waits half the status change";
  stepUntil(3.8);
  EXPECT_FLOAT_EQ(checkOf(won()).fillAmount(), 1.0f);
  EXPECT_EQ(view->currentPage(), 2);

  // The won tank has stepped back and the view has moved on, but the next tank unlocks only after
  // the slide has ended.
  stepUntil(5.0);
  EXPECT_FALSE(won()._isFocused);
  EXPECT_EQ(view->currentPage(), 3) << "slid on to the next level";
  EXPECT_TRUE(unlockTimes.empty());

  stepUntil(5.6);
  ASSERT_EQ(unlockTimes.size(), 1u);
  EXPECT_NEAR(unlockTimes[0], 5.5, 2.5 * kFrame);
  EXPECT_TRUE(next()._isFocused);
  EXPECT_TRUE(next().IsLockShown()) << "the lock shrinks away first";
  // The button to play the level never stands beside its lock.
  while (now() - shownAt < 6.6) {
    EXPECT_FALSE(button().activeSelf() && next().IsLockShown()) << now() - shownAt;
    step();
  }
  EXPECT_FALSE(next().IsLockShown());
  EXPECT_TRUE(button().activeSelf());

  // Pops to 1.1 in 0.3 s, then pulses between 1 and 1.1 every 0.5 s.
  for (const auto& [at, scale] : {std::pair{6.8, Aquarium::kButtonPopScale}, {7.3, 1.0f}, {7.8, Aquarium::kButtonPopScale}}) {
    // The first peak at 6.8 s puts the button's appearance at about 6.5 s. The later samples are
    // half a second apart, one at each end of the pulse.
    stepUntil(at);
    EXPECT_NEAR(button().transform().localScale().x, scale, 0.015f) << at;
  }
  // The replay uses up the gathered discoveries.
  EXPECT_TRUE(aquarium._newUnlockedFish.empty());
  EXPECT_TRUE(aquarium.centeringStarted);
}

TEST_F(WinReplay, TheFoundFishEndInColourAndTheSilhouettesAreGone) {
  stepUntil(6.0);
  int shown = 0;
  for (sc::Transform* holder : won()._fishParent->children()) {
    // Inactive holders can remain under the parent and don't count as shown fish.
    if (!holder->gameObject().activeSelf()) continue;
    ++shown;
    const sc::MeshRenderer* renderer = holder->gameObject().getComponentInChildren<sc::MeshRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer->materials().front(), won()._lockedFishMat) << holder->gameObject().name();
    EXPECT_EQ(holder->gameObject().getComponentInChildren<Brindle::Gameplay::AquariumQuestionMark>(true), nullptr);
  }
  // Without this count the loop would also pass if no fish were shown at all.
  EXPECT_EQ(shown, 3);
}

TEST_F(WinReplay, TheWonLevelsCounterStepsUpAsEachFoundFishPopsIn) {
  EXPECT_EQ(won()._foundFishText->text(), "0/3");
  EXPECT_EQ(next()._foundFishText->text(), "0/3") << "the next level is still locked";
  // Each sample is taken 0.05 s after a pop-in, at 0.5, 1.2 and 1.9 s. The counter starts at zero
  // although all three kinds are already discovered, because it follows the replay.
  for (const auto& [at, shown] : {std::pair{0.55, "1/3"}, {1.25, "2/3"}, {1.95, "3/3"}}) {
    stepUntil(at);
    EXPECT_EQ(won()._foundFishText->text(), shown) << at;
  }
  stepUntil(6.0);
  EXPECT_EQ(won().FoundFishCount(), 3);
  EXPECT_EQ(won()._foundFishText->transform().localScale(), sc::Vec3(1.0f)) << "each jump settles";
}

TEST_F(WinReplay, InSagaModeTheReplayEndsWithTheButtonWithoutSliding) {
  // The constructor has already started a replay outside saga mode. It is closed, the mode and
  // records are changed, and shownAt is reset because stepUntil measures from it.
  aquarium.Hide();
  RemoteConfigLoader::SagaMapConfig.IsEnabled = true;
  GameController::StageLevelsCompletionData() = {{4, true, {}}, {5, false, {}}};
  shownAt = now();
  aquarium.Show(true);
  // Outside saga mode the slide and the unlock at 5.5 s would be over by now, so an unchanged page
  // and an empty list show that both were left out.
  stepUntil(6.0);
  EXPECT_EQ(aquarium._scrollSnap->currentPage(), 2);
  EXPECT_TRUE(unlockTimes.empty());
  EXPECT_TRUE(button().activeSelf());
}

}  // namespace
}  // namespace map_test
