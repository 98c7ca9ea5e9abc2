// Whole runs of the program, headless, from a fresh or seeded save folder: start-up through the
// loader, the kept objects and the services' start, into the game scene the flags choose.

#include "app/GameApp.h"
#include "app/Program.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;

// What one run leaves behind: its log, the state of the last loaded scene that had a
// GameController, and the prefs read back from disk. The -1 and empty defaults remain if no such
// scene loads.
struct RunOutcome {
  std::vector<std::string> log;
  std::string gameScene;
  int funnel = -1;
  std::string level;
  int loopIteration = -1;
  nlohmann::json prefs;

  // Position of the first line holding fragment, or -1.
  int lineOf(const std::string& fragment) const {
    // Matches part of a line and stops at the first hit. Position 0 is a real result, so presence
    // is tested with >= 0.
    auto found = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    return found == log.end() ? -1 : static_cast<int>(found - log.begin());
  }
};

class StartupScenarioTest : public sc::test::FreshStaticState {
 protected:
  // The folder belongs to the fixture, so runs within one test share their saved prefs, while each
  // test starts with an empty save.
  std::string saveDir() const { return (folder.path() / "save").string(); }

  // The kind is the type flag passed on to storePref, "--int" or "--text". A failed ASSERT leaves
  // only this helper, and the calling test goes on.
  void setPref(const std::string& key, const std::string& kind, const std::string& value) {
    ASSERT_TRUE(scenario::storePref(saveDir(), key, kind, value));
  }

  RunOutcome play(const std::string& remoteConfig = "") {
    // One process plays many runs here; a real run starts with the static state fresh.
    sc::LaunchOptions options;
    options.headless = true;
    options.frames = 60;
    options.saveDir = saveDir();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    // The text is spliced in as raw JSON, so it must be a whole value: "{}" gives {"initDelay":
    // 0.2, "remoteConfig": {}}. An empty string writes no services file at all.
    if (!remoteConfig.empty())
      options.servicesFile = folder.write("services.json", R"({"initDelay": 0.2, "remoteConfig": )" + remoteConfig + "}");

    RunOutcome run;
    {
      // The inner block ends the app and the capture before the prefs are read, so the prefs
      // command adds nothing to the run's log and reads the folder after the app is gone.
      sc::log::Capture log;
      sc::GameApp app(options, [&run](sc::World& world) {
        registerScenes(world);
        world.sceneLoaded.subscribe([&run, &world](sc::Scene& scene) {
          auto* controller = world.findObjectOfType<GameController>();
          // Scenes without a controller are skipped. If several have one, the last loaded
          // overwrites the others.
          if (!controller) return;
          run.gameScene = scene.name();
          run.funnel = controller->levelFunnelIndex;
          // "(none)" tells a controller without a level from a run that never reached a game
          // scene, which leaves the string empty.
          run.level = GameController::ThisLevel() ? GameController::ThisLevel()->gameObject().name() : "(none)";
          run.loopIteration = GameController::CalculateLoopIterationId(GameController::_currentUILevel);
        });
      });
      EXPECT_EQ(app.run(), 0);
      run.log = log.lines();
    }
    std::ostringstream out, errors;
    sc::Program::run({"prefs", "--save-dir", saveDir()}, out, errors);
    // With exceptions off, output that is not JSON gives a discarded value, so the rest of the
    // outcome is still returned.
    run.prefs = nlohmann::json::parse(out.str(), nullptr, false);
    return run;
  }

  sc::test::TempDirectory folder;
};

TEST_F(StartupScenarioTest, FreshStartLoadsTheScenesInOrderAndStartsLevelOne) {
  const RunOutcome run = play();
  // Haptics and high quality are stored as off on a fresh install, until the player turns them on.
  EXPECT_EQ(run.prefs, nlohmann::json::parse(R"({"ColorIndex": 0,
      "CurrentStageCompletionData": "{\"stageLevelsCompletionData\":[{\"levelId\":1,\"isCompleted\":false,\"fishUnlockedStatus\":[]}]}",
      "HapticActive": 0, "LastPlayedLevel": 1, "Level_UI_No": 1, "Money_Amount": 0, "QualityActive": 0})"));
  const int loader = run.lineOf("Scene loaded: Loader");
  const int global = run.lineOf("Scene loaded: GlobalGameObjectInit");
  const int levelIndex = run.lineOf("level index = 0");
  const int main = run.lineOf("Scene loaded: Main");
  // Anchors the chain below: each later position must be greater than the one before, so a line
  // that is missing, at -1, fails as well.
  EXPECT_EQ(loader, 0);
  EXPECT_LT(loader, global);
  EXPECT_LT(global, levelIndex);
  EXPECT_LT(levelIndex, main);
  EXPECT_EQ(run.gameScene, "Main");
  EXPECT_EQ(run.level, "Tutorial_01");
}

TEST_F(StartupScenarioTest, StoredLevelNumberPlaysItsTemplateAndLoop) {
  // The standard funnel holds 12 templates, the first two of them tutorials.
  struct Case {
    int number;
    int templateIndex;
    const char* level;
    int loop;
  };
  // Numbers 1 to 12 play templates 0 to 11 in loop 0. After that only the ten templates past the
  // tutorials repeat: 13 is back at index 2 in loop 1, 22 reaches 2 + 9 = 11, and 23 starts loop 2
  // at index 2.
  const Case cases[] = {{1, 0, "Tutorial_01", 0}, {12, 11, "Reef_Bonus", 0}, {13, 2, "Lagoon_01", 1},
                        {22, 11, "Reef_Bonus", 1}, {23, 2, "Lagoon_01", 2}};
  for (const Case& c : cases) {
    // Overwrites the number in the save folder the earlier cases have already used; their other
    // prefs stay.
    setPref("Level_UI_No", "--int", std::to_string(c.number));
    const RunOutcome run = play();
    EXPECT_EQ(run.level, c.level) << "level number " << c.number;
    EXPECT_EQ(run.loopIteration, c.loop) << "level number " << c.number;
    EXPECT_GE(run.lineOf("level index = " + std::to_string(c.templateIndex)), 0) << "level number " << c.number;
    // Starting a level must leave the stored number as it was, even when the template index has
    // wrapped round.
    EXPECT_EQ(run.prefs["Level_UI_No"], c.number);
  }
}

TEST_F(StartupScenarioTest, FeatureFlagsChooseTheSceneAndTheFunnel) {
  struct Case {
    const char* remoteConfig;
    const char* scene;
    int funnel;
  };
  // The idle arcade flag decides the scene over the dynamic control flag, yet the funnel is still
  // 2 when both are on. The alternative funnel gives 1 alone, but 0 together with idle arcade.
  const Case cases[] = {
      {"{}", "Main", 0},
      {R"({"IdleArcadeConfig": {"IsEnabled": true}, "DynamicControlConfig": {"IsEnabled": true}})", "Main_Idle_Arcade", 2},
      {R"({"AltFunnelConfig": {"IsEnabled": true}, "IdleArcadeConfig": {"IsEnabled": true}})", "Main_Idle_Arcade", 0},
      {R"({"AltFunnelConfig": {"IsEnabled": true}})", "Main", 1},
      {R"({"DynamicControlConfig": {"IsEnabled": true}})", "Main_DynamicControl", 2},
  };
  for (const Case& c : cases) {
    const RunOutcome run = play(c.remoteConfig);
    EXPECT_EQ(run.gameScene, c.scene) << c.remoteConfig;
    EXPECT_EQ(run.funnel, c.funnel) << c.remoteConfig;
    EXPECT_GE(run.lineOf(std::string("Scene loaded: ") + c.scene), 0) << c.remoteConfig;
  }
}

TEST_F(StartupScenarioTest, UnusableStoredValuesGiveTheDefaultsAndALogLine) {
  setPref("Level_UI_No", "--text", "twelve");
  // JSON cut off in the middle, so parsing fails, unlike the level number above, which is readable
  // text of the wrong kind.
  setPref("CurrentStageCompletionData", "--text", "{\"stageLevelsCompletionData\":[{");
  // Missions count from 0, so with five of them the last is 4, the one the log line says is played
  // in place of 42.
  setPref("MISSION_INDEX", "--int", "42");
  const RunOutcome run = play();
  EXPECT_EQ(run.level, "Tutorial_01");
  EXPECT_GE(run.lineOf("level index = 0"), 0);
  EXPECT_GE(run.lineOf("\"Level_UI_No\" holds no level number"), 0);
  EXPECT_GE(run.lineOf("\"CurrentStageCompletionData\" could not be read"), 0);
  EXPECT_GE(run.lineOf("\"MISSION_INDEX\" = 42 is outside the 5 missions; mission 4 is played"), 0);
  // The defaults must also replace the unusable values on disk, not just serve for this run.
  EXPECT_EQ(run.prefs["Level_UI_No"], 1);
  EXPECT_EQ(run.prefs["CurrentStageCompletionData"],
            "{\"stageLevelsCompletionData\":[{\"levelId\":1,\"isCompleted\":false,\"fishUnlockedStatus\":[]}]}");
}

}  // namespace
