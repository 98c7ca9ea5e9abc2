// The tutorial levels as shipped, played headless through the game scene with a scripted finger:
// throws at the school bring fish back, and the first level is won by them.

#include "app/GameApp.h"
#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "scenes/SceneList.h"
#include "services/PylonHandler.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::NetTransformController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RemoteConfigLoader;

// Press, drag up the screen (a third of its height is the rope's whole reach), release, then hold
// from after the landing until the net is back; three times, as a beginner might need.
std::string throwsAt(int dragPixels) {
  const std::string to = std::to_string(300 + dragPixels);
  std::string script;
  for (double start : {3.0, 10.0, 17.0}) {
    const auto at = [start](double after) { return std::to_string(start + after); };
    script += R"({"t":)" + at(0.0) + R"(,"down":[270,300]}
{"t":)" + at(0.1) + R"(,"move":[270,)" + to + R"(]}
{"t":)" + at(0.6) + R"(,"up":true}
{"t":)" + at(2.5) + R"(,"down":[270,400]}
{"t":)" + at(6.5) + R"(,"up":true}
)";
  }
  return script;
}

struct LevelRun {
  std::string level;
  std::map<std::string, int> targets;
  std::optional<sc::Vec3> landing;
  std::map<std::string, int> caught;
  int completes = 0;
  int fails = 0;
  int interstitials = 0;
};

class LevelContentScenarioTest : public sc::test::FreshStaticState {
 protected:
  void setLevelNumber(int number) { ASSERT_TRUE(scenario::storeInt(saveDir(), "Level_UI_No", number)); }

  std::string saveDir() const { return (folder.path() / "save").string(); }

  // Level number 1 starts by itself; later ones wait for the play button, pressed here as soon as
  // the game scene is there.
  LevelRun play(const std::string& script, bool pressPlay) {
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = 25.0;
    options.saveDir = saveDir();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    options.scriptFile = folder.write("script.jsonl", script);

    LevelRun run;
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      // Past level number 1 the play button starts a level; here the game scene's arrival does.
      connections.emplace_back(world.sceneLoaded.subscribe([pressPlay](sc::Scene& scene) {
        if (pressPlay && scene.name() == "Main") GameController::StartLevel();
      }));
      connections.emplace_back(GameController::OnLevelStarted.subscribe([&run] {
        if (const auto* level = GameController::ThisLevel()) run.level = level->gameObject().name();
        if (PlayerController* fisherman = PlayerController::Instance())
          for (const auto& [name, record] : fisherman->TargetFishes().entries()) run.targets[name] = record.amount;
      }));
      connections.emplace_back(NetTransformController::OnNetHitWater.subscribe(
          [&run] { run.landing = PlayerController::Instance()->CurrentNet()->transform().position(); }));
      connections.emplace_back(GameController::OnNetPulledFrowWater.subscribe(
          [&run] { run.caught = PlayerController::Instance()->CatchedFishes(); }));
      connections.emplace_back(GameController::OnLevelComplete.subscribe([&run] { ++run.completes; }));
      connections.emplace_back(GameController::OnLevelFail.subscribe([&run] { ++run.fails; }));
      connections.emplace_back(Kestrel::Distribution::PylonHandler::OnInterstitialRequested.subscribe(
          [&run](const std::string&) { ++run.interstitials; }));
    });
    EXPECT_EQ(app.run(), 0);
    return run;
  }

  sc::test::TempDirectory folder;
};

TEST_F(LevelContentScenarioTest, TheFirstLevelIsWonByThrowingStraightAtItsSchool) {
  LevelRun run = play(throwsAt(171), false);
  EXPECT_EQ(run.level, "Tutorial_01");
  EXPECT_EQ(run.targets, (std::map<std::string, int>{{"Sardine", 3}}));
  ASSERT_TRUE(run.landing);
  EXPECT_GE(run.caught["Sardine"], 3) << "landed at " << run.landing->x << ", " << run.landing->z;
  EXPECT_EQ(run.completes, 1);
  EXPECT_EQ(run.fails, 0);
  EXPECT_EQ(run.interstitials, 0);
}

TEST_F(LevelContentScenarioTest, TheSecondLevelMixesTwoKindsInOneSchoolFurtherOut) {
  setLevelNumber(2);
  LevelRun run = play(throwsAt(249), true);
  EXPECT_EQ(run.level, "Tutorial_02");
  EXPECT_EQ(run.targets, (std::map<std::string, int>{{"Anchovy", 2}, {"Sardine", 3}}));
  ASSERT_TRUE(run.landing);
  EXPECT_GE(run.caught["Sardine"] + run.caught["Anchovy"], 1) << "landed at " << run.landing->x << ", " << run.landing->z;
}

}  // namespace
