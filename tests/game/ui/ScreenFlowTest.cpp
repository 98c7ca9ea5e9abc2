// The screen controller's choices: which screen each load opens for every layout, map and
// history, the flags a load consumes, and the settings button making room for the restart button
// once the map has been introduced.

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FreshStaticState.h"
#include "ui/screens/ScreenAfterLoad.h"
#include "ui/screens/UIController.h"

#include <gtest/gtest.h>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::UI::ChooseScreenAfterLoad;
using Brindle::UI::LoadedScreen;
using Brindle::UI::LoadFacts;
using Brindle::UI::UIController;

// A row of the decision table: what the load is called in a failure message, the facts given to
// the choice, and the screen that must come out.
struct FlowCase {
  const char* what;
  LoadFacts facts;
  LoadedScreen screen;
};

// Sets only the level number and leaves the other facts at their defaults, so that each row spells
// out just what differs.
LoadFacts level(int number) {
  LoadFacts facts;
  facts.levelNumber = number;
  return facts;
}

// Takes the facts by value and returns the altered copy. A shared base such as sagaLevel5 can
// therefore be used for many rows without one row affecting another.
template <typename Change>
LoadFacts with(LoadFacts facts, Change change) {
  change(facts);
  return facts;
}

// Neighbouring rows differ by as little as one flag. Level 1 plays at once, but goes to the
// upgrades when they are forced; a restart returns to the map, unless the level had already
// started, in which case the upgrades open without it.
TEST(ScreenAfterLoadTest, EachHistoryOpensItsScreen) {
  const LoadFacts sagaLevel5 = with(level(5), [](LoadFacts& f) { f.sagaMap = true; });
  const LoadFacts fromMap = with(sagaLevel5, [](LoadFacts& f) { f.levelStartedFromMap = true; });
  const FlowCase cases[] = {
      {"first level of a fresh install", level(1), LoadedScreen::PlayAtOnce},
      {"first level after a failure", with(level(1), [](LoadFacts& f) { f.forceUpgradeView = true; }),
       LoadedScreen::Upgrades},
      {"a new level after a win", with(level(2), [](LoadFacts& f) { f.levelIsNew = true; }), LoadedScreen::Aquarium},
      {"the same level again", level(2), LoadedScreen::Upgrades},
      {"the experienced fisher's layout never shows the aquarium",
       with(level(6), [](LoadFacts& f) { f.experiencedFisher = f.levelIsNew = f.wasCompleted = true; }),
       LoadedScreen::Upgrades},
      {"the map waits for the levels after the tutorial",
       with(level(3), [](LoadFacts& f) { f.sagaMap = f.levelIsNew = true; }), LoadedScreen::Aquarium},
      {"from the map: restart before the start", with(fromMap, [](LoadFacts& f) { f.wasRestarted = true; }),
       LoadedScreen::SagaMap},
      {"from the map: won", with(fromMap, [](LoadFacts& f) { f.wasCompleted = true; }), LoadedScreen::Aquarium},
      {"from the map: restart after the start",
       with(fromMap, [](LoadFacts& f) { f.wasRestarted = f.wasRestartedAfterStart = true; }),
       LoadedScreen::UpgradesNoMap},
      {"map on: won", with(sagaLevel5, [](LoadFacts& f) { f.wasCompleted = true; }), LoadedScreen::Aquarium},
      {"map on: restart after the start",
       with(sagaLevel5, [](LoadFacts& f) { f.wasRestarted = f.wasRestartedAfterStart = true; }),
       LoadedScreen::UpgradesNoMap},
      {"map on: a load with nothing before it", sagaLevel5, LoadedScreen::SagaMap},
  };
  for (const FlowCase& c : cases) EXPECT_EQ(ChooseScreenAfterLoad(c.facts), c.screen) << c.what;
}

class ScreenControllerTest : public sc::test::FreshStaticState {
 protected:
  ScreenControllerTest() {
    world.input().setScreenSize({1080.0f, 1920.0f});
    // Counts level starts, which is how a test sees that a load went straight into play without
    // stopping at a screen.
    starts = GameController::OnLevelStarted.subscribe([this] { ++started; });
  }
  ~ScreenControllerTest() override {
    // The event is static and its handler captures this fixture, so the handler must be removed
    // before the fixture is gone.
    starts.disconnect();
    world.shutdown();
  }

  UIController& build() {
    // Stays open until the function returns, so the settings button is assigned to the controller
    // while construction is still in progress.
    sc::ConstructionScope scope(world);
    sc::GameObject& canvasObject = world.createObject("GameCanvas");
    sc::Canvas& canvas = canvasObject.addComponent<sc::Canvas>();
    settings = &canvas.rectTransform().addChild("SettingsButton");
    settings->setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    settings->setSizeDelta({120.0f, 120.0f});
    settings->setAnchoredPosition({-80.0f, -200.0f});
    UIController& controller = canvasObject.addComponent<UIController>();
    controller._settingsButton = *settings;
    return controller;
  }

  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  // Set by build(); null until then, and owned by the world.
  sc::RectTransform* settings = nullptr;
  sc::Connection starts;
  int started = 0;
};

TEST_F(ScreenControllerTest, AFailureSendsTheNextLoadToTheUpgradesOnce) {
  UIController& screens = build();
  // Level 1 with no history plays at once, so the start counter goes up and no upgrade screen
  // appears.
  GameController::OnLevelLoaded.raise(0);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(screens.UpgradeScreenShown());

  GameController::OnLevelFail.raise();
  GameController::OnLevelRestarted.raise();
  // The same load after a failure and a restart: the counter stays at 1 because the upgrades open
  // instead. Both flags are cleared by this load.
  GameController::OnLevelLoaded.raise(0);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(screens.UpgradeScreenShown());
  EXPECT_FALSE(screens._forceUpgradeViewAfterLoading);
  EXPECT_FALSE(screens._wasRestarted);

  GameController::OnLevelLoaded.raise(0);  // the failure counted for one load only
  EXPECT_EQ(started, 2);
}

TEST_F(ScreenControllerTest, ThePullingHintBelongsToTheFirstLevelOnly) {
  UIController& screens = build();
  world.step(1.0f / 60.0f);  // a scene that starts on level number 1 listens for the net
  // Changed after the controller has begun to listen, so the level has to be compared when the net
  // lands, not only when the scene starts.
  GameController::_currentUILevel = 2;  // the player went on without throwing
  GameController::OnNetEnteredWater.raise();
  EXPECT_FALSE(screens._tutorialPullShown);
  // Back on level 1 the same subscription still answers: the event ignored above did not use it
  // up.
  GameController::_currentUILevel = 1;
  GameController::OnNetEnteredWater.raise();
  EXPECT_TRUE(screens._tutorialPullShown);
}

TEST_F(ScreenControllerTest, TheSettingsButtonMakesRoomOnceTheMapWasIntroduced) {
  RemoteConfigLoader::SagaMapConfig.IsEnabled = true;
  // Registers a bare object under the map's name, so the controller can create a map without the
  // real one being built.
  world.templates().add("SagaMap", [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    return w.createObject("SagaMap", parent);
  });
  UIController& screens = build();
  const sc::Vec2 start = settings->anchoredPosition();

  screens.ShowUpgradeUI();
  EXPECT_EQ(settings->anchoredPosition(), start);  // not introduced yet

  // Showing the map is what stores it as introduced; from here on the button makes room.
  screens.ShowSagaMap(false);
  EXPECT_EQ(Brindle::Gameplay::Runtime::store().getInt("SagaMapWasIntroduced", 0), 1);
  ASSERT_NE(world.findObject("SagaMap"), nullptr);
  screens.HideSagaMap();
  EXPECT_TRUE(screens.UpgradeScreenShown());
  // The button moves down by its own height of 120 units, from y = -200 to y = -320.
  EXPECT_EQ(settings->anchoredPosition(), start - sc::Vec2(0.0f, 120.0f));
  screens.HideUpgradeUI();
  EXPECT_EQ(settings->anchoredPosition(), start);
  screens.ShowUpgradeUI();
  // The second call finds the button already moved. Another shift from its current place would
  // leave it at -440.
  screens.ShowUpgradeUI();  // opening twice still moves it by one height
  EXPECT_EQ(settings->anchoredPosition(), start - sc::Vec2(0.0f, 120.0f));
}

}  // namespace
