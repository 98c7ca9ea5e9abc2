/*
 * Checks the level flow of GameController: how a level number picks a template, how loading,
 * starting, restarting and advancing move the attempt flags and the stored values, and what
 * becomes of stored values that cannot be used. Most tests fill the store or the remote flags
 * first and then create the controller, which reads them and loads a level while it is being
 * created. After that they raise the controller's static events or call its methods, and read the
 * outcome from static members, the store, the log and the name of the loaded level. The last suite
 * builds a whole scene instead, to check that each listener hears the first load and start in
 * order.
 */
#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "engine/core/Log.h"
#include "tests/game/core/GameFlowFixture.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;
namespace Keys = Brindle::Data::PrefsKeys;
using game_test::GameFlowFixture;
using game_test::templateNames;

class GameControllerTest : public GameFlowFixture {};

// Writes down the level's steps as a listener of the scene hears them; a starter also starts the
// level as soon as it hears it loaded, as the screens do with level number 1.
class LevelJournal : public sc::Behaviour {
 public:
  // Points to a list owned by the test. The handlers write through it without a check, so it has
  // to be set before the first event arrives.
  std::vector<std::string>* heard = nullptr;
  // Read when the load is heard, not when the component is created.
  bool startsOnLoad = false;

 protected:
  void OnCreate() override {
    // StartLevel is called from inside the delivery of OnLevelLoaded, so other listeners may not
    // have heard the load yet. The entry is written first, which keeps this journal's own order
    // right.
    listen(GameController::OnLevelLoaded, [this](int index) {
      heard->push_back("loaded " + std::to_string(index));
      if (startsOnLoad) GameController::StartLevel();
    });
    listen(GameController::OnLevelStarted, [this] { heard->push_back("started"); });
  }
};

// Builds a journal from its own OnCreate, as a pool's prewarm builds its objects.
class JournalBuilder : public sc::Behaviour {
 protected:
  // The new journal starts listening while other objects of the scene are still being created, a
  // later moment than for objects placed in the scene directly.
  void OnCreate() override { world().instantiate("Journal"); }
};

// The numbering functions are static and take their input from static members, so these tests need
// neither a world nor a controller.
class GameControllerNumberingTest : public sc::test::FreshStaticState {};

TEST_F(GameControllerNumberingTest, TemplateIndexAndLoopIterationOfLevelNumbers) {
  struct Case {
    int funnelSize, uiLevel, templateIndex, loop;
  };
  // Past the end of the funnel the two tutorial templates are left out, so ten templates repeat in
  // rounds of eight. Number 19 has index 18, which is 8 past the funnel's end: 8 mod 8 = 0 gives
  // template 2, and 8 / 8 + 1 gives loop 2.
  const Case cases[] = {
      {10, 1, 0, 0}, {10, 10, 9, 0}, {10, 11, 2, 1}, {10, 18, 9, 1}, {10, 19, 2, 2}, {10, 26, 9, 2}, {10, 27, 2, 3},
      // A stored number below 1 plays the first template.
      {10, 0, 0, 0}, {10, -4, 0, 0},
      // No more templates than tutorial levels: the whole funnel loops.
      {2, 1, 0, 0}, {2, 3, 0, 1}, {2, 4, 1, 1}, {1, 7, 0, 6},
      // An empty funnel has nothing to play, and no crash.
      {0, 5, 0, 0},
  };
  for (const Case& c : cases) {
    GameController::_levelSet = templateNames("L", c.funnelSize);
    EXPECT_EQ(GameController::CalculateLevelId(c.uiLevel), c.templateIndex) << c.funnelSize << " / " << c.uiLevel;
    EXPECT_EQ(GameController::CalculateLoopIterationId(c.uiLevel), c.loop) << c.funnelSize << " / " << c.uiLevel;
  }
}

TEST_F(GameControllerNumberingTest, RareTargetsOfTheAlternativeFunnelNeverLoop) {
  GameController::_levelSet = templateNames("L", 10);
  struct Case {
    bool altFunnel, idleArcade, isRare;
    int loop;
  };
  // Number 19 in a funnel of ten is in loop 2. Only the alternative funnel without the idle arcade
  // turns that into 0, and only for a rare target.
  const Case cases[] = {{true, false, true, 0}, {true, false, false, 2}, {true, true, true, 2}, {false, false, true, 2}};
  for (const Case& c : cases) {
    RemoteConfigLoader::AltFunnelConfig.IsEnabled = c.altFunnel;
    RemoteConfigLoader::IdleArcadeConfig.IsEnabled = c.idleArcade;
    EXPECT_EQ(GameController::CalculateLoopIterationId(19, c.isRare), c.loop)
        << c.altFunnel << c.idleArcade << c.isRare;
  }
}

TEST_F(GameControllerTest, FreshStartStoresNumberAndColourAndLoadsTheFirstTemplate) {
  sc::log::Capture log;
  std::vector<int> loaded;
  // Subscribed before the controller exists, because the first level is loaded during its
  // creation.
  sc::ScopedConnection onLoaded = GameController::OnLevelLoaded.subscribe([&](int index) { loaded.push_back(index); });
  createController();

  // The fallback of -1 tells a missing key from a stored 0, which matters for the colour index
  // below.
  EXPECT_EQ(store().getInt(Keys::LevelUiNo, -1), 1);
  EXPECT_EQ(store().getInt(Keys::ColorIndex, -1), 0);
  EXPECT_EQ(store().getText(Keys::CurrentStageCompletionData),
            R"({"stageLevelsCompletionData":[{"levelId":1,"isCompleted":false,"fishUnlockedStatus":[]}]})");
  // Creating the controller does not write the mission, rubbish or target keys, so a fresh store
  // still lacks them.
  EXPECT_FALSE(store().hasKey(Keys::MissionIndex));
  EXPECT_FALSE(store().hasKey(Keys::CollectedRubbish));
  EXPECT_FALSE(store().hasKey(Keys::LevelFishUnlockedStatus));
  EXPECT_EQ(loaded, std::vector<int>{0});
  EXPECT_EQ(levelName(), "L0");
  EXPECT_TRUE(log.contains("level index = 0"));
  // The 4 and the 5 come from the defaults of createController: the appear level, and the amount
  // of the first of its three missions.
  EXPECT_EQ(GameController::RubbishAppearLevel, 4);
  ASSERT_TRUE(GameController::СurrentRubbishMission.has_value());
  EXPECT_EQ(GameController::СurrentRubbishMission->Amount, 5);
  EXPECT_FALSE(GameController::LevelStarted);
}

TEST_F(GameControllerTest, StartWinAndFailMoveTheAttemptFlags) {
  createController();
  GameController::StartLevel();
  EXPECT_EQ(store().getInt(Keys::LastPlayedLevel, -1), 1);
  EXPECT_TRUE(GameController::LevelStarted);
  EXPECT_TRUE(GameController::IsDuringGameplay());

  GameController::OnLevelComplete.raise();
  EXPECT_TRUE(GameController::LevelFinished);
  EXPECT_FALSE(GameController::IsDuringGameplay());
  EXPECT_TRUE(world.findObjectOfType<GameController>()->_gameWon);

  // Puts the flags back by hand to those of a running attempt, so that the checks after
  // OnLevelFail cannot pass on what OnLevelComplete left behind.
  GameController::LevelFinished = false;
  GameController::IsDuringGameplay(true);
  GameController::OnLevelFail.raise();
  EXPECT_TRUE(GameController::LevelFinished);
  EXPECT_FALSE(GameController::IsDuringGameplay());
}

TEST_F(GameControllerTest, RestartReplaysTheSameTemplateAndKeepsTheTargetsMet) {
  // Number 4 plays template index 3, hence "L3" before and after the restart.
  store().setInt(Keys::LevelUiNo, 4);
  store().setInt(Keys::ColorIndex, 2);
  GameController& controller = createController();
  GameController::StartLevel();
  // Target 1 is the second character of the stored text of 18 digits, which has to survive the
  // restart.
  GameController::OnFishUnlocked.raise(1);
  sc::GameObject* first = controller.levelInstance();
  int restarts = 0;
  sc::ScopedConnection onRestart = GameController::OnLevelRestarted.subscribe([&] { ++restarts; });

  controller.Restart();

  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(GameController::_currentUILevel, 4);
  EXPECT_EQ(levelName(), "L3");
  EXPECT_NE(controller.levelInstance(), first);
  // Restart only switches the old instance off, so the pointer may still be read here. The next
  // frame removes the object, and `first` must not be used after that.
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(GameController::_colorIndex, 0) << "2 + 1 wraps at three schemes";
  EXPECT_EQ(store().getInt(Keys::ColorIndex, -1), 0);
  EXPECT_EQ(store().getText(Keys::LevelFishUnlockedStatus), "010000000000000000");
  EXPECT_FALSE(GameController::LevelStarted);
  EXPECT_FALSE(GameController::LevelFinished);
  runFrames(1);
  EXPECT_EQ(world.findObject("L3"), controller.levelInstance()) << "the old instance is gone";
}

TEST_F(GameControllerTest, NextLevelOnNumberFiveCompletesItAndStartsSixWithNoTargetMet) {
  store().setInt(Keys::LevelUiNo, 5);
  store().setText(Keys::LevelFishUnlockedStatus, "110000000000000000");
  GameController& controller = createController();
  // Captured only after the creation, so the line looked for below must come from NextLevel.
  sc::log::Capture log;

  controller.NextLevel();

  EXPECT_EQ(GameController::_currentUILevel, 6);
  EXPECT_EQ(levelName(), "L5");
  EXPECT_TRUE(log.contains("_currentLevel = 5"));
  EXPECT_EQ(store().getInt(Keys::LevelUiNo, -1), 6);
  EXPECT_EQ(store().getInt(Keys::ColorIndex, -1), 2) << "(6 - 1) mod 3";
  EXPECT_EQ(store().getText(Keys::LevelFishUnlockedStatus), "000000000000000000");
  // The list starts with a record for number 1 although play began at 5. Number 5 is then added as
  // completed, and number 6 follows as open with 18 unmet targets.
  EXPECT_EQ(store().getText(Keys::CurrentStageCompletionData),
            R"({"stageLevelsCompletionData":[{"levelId":1,"isCompleted":false,"fishUnlockedStatus":[]},)"
            R"({"levelId":5,"isCompleted":true,"fishUnlockedStatus":[]},)"
            R"({"levelId":6,"isCompleted":false,"fishUnlockedStatus":[false,false,false,false,false,false,)"
            R"(false,false,false,false,false,false,false,false,false,false,false,false]}]})");
}

TEST_F(GameControllerTest, SavePrefsStoresTheTargetsOfTheCurrentNumber) {
  GameController& controller = createController();
  // Targets 0 and 17 are the two ends of the valid range, so they show up as the first and the
  // last digit of the stored text.
  GameController::OnFishUnlocked.raise(0);
  GameController::OnFishUnlocked.raise(17);
  GameController::OnFishUnlocked.raise(18);  // beyond what a level keeps: ignored
  GameController::OnRubbishPicked.raise();
  GameController::OnRubbishPicked.raise();
  EXPECT_FALSE(store().hasKey(Keys::CollectedRubbish)) << "a piece is stored with the next save only";

  GameController::OnSavePrefsRequested.raise();

  EXPECT_EQ(store().getInt(Keys::CollectedRubbish, -1), 2);
  EXPECT_EQ(store().getInt(Keys::MissionIndex, -1), 0);
  EXPECT_EQ(store().getText(Keys::LevelFishUnlockedStatus), "100000000000000001");
  // The save also copies the targets into the record of the current number. That record's list is
  // empty on a fresh start and holds 18 entries from here on.
  const auto& records = GameController::StageLevelsCompletionData();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fishUnlockedStatus.size(), 18u);
  EXPECT_TRUE(records[0].fishUnlockedStatus[17]);
  (void)controller;
}

TEST_F(GameControllerTest, CompletingTheLastRubbishMissionWrapsToTheFirst) {
  // Index 2 is the last of the three missions and asks for 12 pieces. With 11 stored, one more
  // piece fills it.
  store().setInt(Keys::MissionIndex, 2);
  store().setInt(Keys::CollectedRubbish, 11);
  GameController& controller = createController();
  EXPECT_EQ(GameController::CurrentCollectedRubbish(), 11);
  EXPECT_EQ(GameController::СurrentRubbishMission->Amount, 12);

  GameController::OnRubbishPicked.raise();
  // The test raises the completion itself. The index goes from 2 back to 0 and the count to 0, and
  // both are stored at once, without a save request.
  GameController::OnRubbishMissionCompleted.raise();

  EXPECT_EQ(controller.currentRubbishMissionIndex, 0);
  EXPECT_EQ(GameController::CurrentCollectedRubbish(), 0);
  EXPECT_EQ(GameController::СurrentRubbishMission->Amount, 5);
  EXPECT_EQ(store().getInt(Keys::MissionIndex, -1), 0);
  EXPECT_EQ(store().getInt(Keys::CollectedRubbish, -1), 0);
}

TEST_F(GameControllerTest, TestModePlaysTheTestLevelWhateverTheNumber) {
  store().setInt(Keys::LevelUiNo, 8);
  sc::log::Capture log;
  std::vector<int> loaded;
  sc::ScopedConnection onLoaded = GameController::OnLevelLoaded.subscribe([&](int index) { loaded.push_back(index); });
  // The last two arguments turn the test mode on and choose level 6. The level is loaded three
  // times, by the creation, by NextLevel and by Restart, and each load must give index 6.
  GameController& controller = createController({templateNames("L", 10)}, 3, {{5, 100}}, true, 6);
  controller.NextLevel();
  controller.Restart();

  EXPECT_EQ(loaded, (std::vector<int>{6, 6, 6}));
  EXPECT_EQ(levelName(), "L6");
  EXPECT_EQ(log.count("TEST MODE ON"), 3);
  // The number still moves on under the test mode: 8 gives index 7, and NextLevel makes it 9,
  // which gives index 8.
  EXPECT_TRUE(log.contains("level index = 7")) << "the computed index is still logged";
  EXPECT_TRUE(log.contains("level index = 8"));
}

TEST_F(GameControllerTest, FlagsChooseTheFunnel) {
  struct Case {
    bool altFunnel, idleArcade, dynamicControl;
    int funnel;
  };
  // Dynamic control wins over the other two flags and picks funnel 2. Without it the alternative
  // funnel is used only while the idle arcade is off, and funnel 0 is left for the rest.
  const Case cases[] = {{false, false, false, 0}, {true, false, false, 1}, {true, true, false, 0},
                        {false, true, true, 2},   {false, false, true, 2}, {true, false, true, 2}};
  for (const Case& c : cases) {
    // The flags have to be set before the controller is created, since the funnel is chosen then.
    RemoteConfigLoader::AltFunnelConfig.IsEnabled = c.altFunnel;
    RemoteConfigLoader::IdleArcadeConfig.IsEnabled = c.idleArcade;
    RemoteConfigLoader::DynamicControlConfig.IsEnabled = c.dynamicControl;
    // The funnels hold 4, 6 and 3 templates, so the size of _levelSet alone tells which one was
    // taken.
    GameController& controller =
        createController({templateNames("L", 4), templateNames("L", 6), {"L7", "L8", "L9"}});
    EXPECT_EQ(controller.levelFunnelIndex, c.funnel) << c.altFunnel << c.idleArcade << c.dynamicControl;
    EXPECT_EQ(GameController::_levelSet.size(), c.funnel == 0 ? 4u : c.funnel == 1 ? 6u : 3u);
    // Removes this controller before the next case creates another one under different flags.
    world.destroyImmediately(controller.gameObject());
  }
}

TEST_F(GameControllerTest, IdleArcadeTouchStartsOnlyALevelNeitherStartedNorFinished) {
  RemoteConfigLoader::IdleArcadeConfig.IsEnabled = true;
  createController();
  int starts = 0;
  sc::ScopedConnection onStart = GameController::OnLevelStarted.subscribe([&] { ++starts; });
  // Queues a whole tap at once and gives the world two frames to work through it.
  auto touch = [this] {
    world.input().queuePointerDown({100, 100});
    world.input().queuePointerUp();
    runFrames(2);
  };
  runFrames(1);
  EXPECT_EQ(starts, 0) << "no touch, no start";
  touch();
  EXPECT_EQ(starts, 1);
  touch();
  EXPECT_EQ(starts, 1) << "already started";
  GameController::OnLevelComplete.raise();
  // Clears the started flag by hand, so that only the finished flag can hold back the next touch.
  GameController::LevelStarted = false;
  touch();
  EXPECT_EQ(starts, 1) << "finished";
  GameController::LevelFinished = false;
  touch();
  EXPECT_EQ(starts, 2);
}

TEST_F(GameControllerTest, UnusableStoredValuesFallBackToTheDefaultsWithALogLine) {
  // Each entry is unusable in its own way: text where a number belongs, a negative index, an index
  // past the end and JSON that breaks off.
  store().setText(Keys::LevelUiNo, "seven");
  store().setInt(Keys::ColorIndex, -3);
  store().setInt(Keys::MissionIndex, 42);
  store().setText(Keys::CurrentStageCompletionData, "{\"stageLevelsCompletionData\":[{\"levelId\":");
  sc::log::Capture log;
  GameController& controller = createController();

  EXPECT_EQ(GameController::_currentUILevel, 1);
  EXPECT_EQ(store().getInt(Keys::LevelUiNo, -1), 1);
  EXPECT_EQ(GameController::_colorIndex, 0);
  // An index that is too high is held at the last mission, 42 becoming 2, while the negative
  // colour index becomes 0.
  EXPECT_EQ(controller.currentRubbishMissionIndex, 2);
  EXPECT_EQ(GameController::СurrentRubbishMission->Amount, 12);
  EXPECT_EQ(store().getText(Keys::CurrentStageCompletionData),
            R"({"stageLevelsCompletionData":[{"levelId":1,"isCompleted":false,"fishUnlockedStatus":[]}]})");
  EXPECT_EQ(levelName(), "L0");
  EXPECT_TRUE(log.contains("\"Level_UI_No\" holds no level number"));
  EXPECT_TRUE(log.contains("\"MISSION_INDEX\" = 42 is outside the 3 missions"));
  EXPECT_TRUE(log.contains("\"CurrentStageCompletionData\" could not be read"));
}

TEST_F(GameControllerTest, TamperedNumbersAtTheLimitsNeitherOverflowNorLoseProgress) {
  store().setInt(Keys::LevelUiNo, std::numeric_limits<int>::max());
  store().setInt(Keys::ColorIndex, std::numeric_limits<int>::max());
  store().setInt(Keys::CollectedRubbish, std::numeric_limits<int>::max());
  sc::log::Capture log;
  GameController& controller = createController();

  EXPECT_EQ(GameController::_currentUILevel, GameController::kHighestLevel);
  EXPECT_TRUE(log.contains("is beyond the last level"));
  GameController::OnRubbishPicked.raise();
  // The count stays at the largest int when another piece is picked, instead of wrapping to a
  // negative number.
  EXPECT_EQ(GameController::CurrentCollectedRubbish(), std::numeric_limits<int>::max());
  controller.Restart();
  // Taking the remainder before adding 1 keeps the sum in range: 2147483647 mod 3 is 1, so the new
  // index is 2. Adding first would overflow.
  EXPECT_EQ(GameController::_colorIndex, 2) << "(2147483647 mod 3) + 1";
  controller.NextLevel();
  EXPECT_EQ(GameController::_currentUILevel, GameController::kHighestLevel) << "the last level is played again";
  EXPECT_EQ(store().getInt(Keys::LevelUiNo, -1), GameController::kHighestLevel);
  // ChangeLevel holds its argument to the same limit as the stored number.
  controller.ChangeLevel(std::numeric_limits<int>::max());
  EXPECT_EQ(GameController::_currentUILevel, GameController::kHighestLevel);
}

TEST_F(GameControllerTest, NegativeCollectedRubbishReadsAsNone) {
  store().setInt(Keys::CollectedRubbish, -40);
  createController();
  EXPECT_EQ(GameController::CurrentCollectedRubbish(), 0);
}

TEST_F(GameControllerTest, NoMissionsAndNoSchemesLeaveTheDefaults) {
  store().setInt(Keys::MissionIndex, 3);
  // With no schemes and no missions, wrapping an index by the count would divide by zero.
  // Completing a mission, restarting and advancing each have to cope with the empty lists.
  GameController& controller = createController({templateNames("L", 10)}, 0, {});
  EXPECT_FALSE(GameController::СurrentRubbishMission.has_value());
  GameController::OnRubbishMissionCompleted.raise();
  controller.Restart();
  controller.NextLevel();
  EXPECT_EQ(GameController::_colorIndex, 0);
  EXPECT_EQ(controller.currentRubbishMissionIndex, 0);
  // The number still advances from 1 to 2, which plays template index 1.
  EXPECT_EQ(levelName(), "L1");
}

// Whether the listener that starts the level comes first or last in the scene.
class LevelOneOrderTest : public GameFlowFixture, public ::testing::WithParamInterface<bool> {};

// The level may be started by a listener in the middle of the load event. Listeners placed later,
// or built by another object's OnCreate, must still hear the load before the start, and each of
// them once.
TEST_P(LevelOneOrderTest, EveryBehaviourOfTheSceneHearsLevelOneLoadedThenStartedWhateverItsPlace) {
  const bool starterFirst = GetParam();
  // The journals keep pointers to the lists in this map. Adding keys to a std::map does not move
  // its existing values, so the pointers stay valid.
  std::map<std::string, std::vector<std::string>> heard;
  world.templates().add("Journal", [&heard](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& object = w.createObject("Journal", parent);
    // The map grows with each journal, so its size gives the journals built by a hook different
    // names.
    object.addComponent<LevelJournal>().heard = &heard["built by a hook " + std::to_string(heard.size())];
    return object;
  });
  const auto addJournal = [&](const std::string& place, bool starts = false) {
    auto& journal = world.createObject(place).addComponent<LevelJournal>();
    journal.heard = &heard[place];
    journal.startsOnLoad = starts;
  };
  {
    // One scope spans the whole scene, and createController opens its own inside it.
    sc::ConstructionScope scene(world);
    if (starterFirst) addJournal("starter", true);
    addJournal("before the controller");
    world.createObject("Builder").addComponent<JournalBuilder>();
    createController();
    addJournal("after the controller");
    world.createObject("Builder").addComponent<JournalBuilder>();
    if (!starterFirst) addJournal("starter", true);
  }
  // The starter, the journals before and after the controller and the two built by hooks make
  // five. A missing one would otherwise go unnoticed in the loop below.
  ASSERT_EQ(heard.size(), 5u);
  for (const auto& [place, steps] : heard)
    EXPECT_EQ(steps, (std::vector<std::string>{"loaded 0", "started"})) << place;
  EXPECT_TRUE(GameController::LevelStarted);
}

// Runs the test once with the starter last and once with it first.
INSTANTIATE_TEST_SUITE_P(StarterFirstOrLast, LevelOneOrderTest, ::testing::Bool());

}  // namespace
