// The first level with a school, played headless through the game scene: one scripted throw at
// the school brings fish back.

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
#include "tests/game/scenarios/ScenarioSupport.h"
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

// Press, drag 65 pixels up the screen (6.5 units forward of the hand), release, then hold from
// after the landing until the net is back.
constexpr const char* kThrowAtTheSchool = R"({"t":3.0,"down":[270,300]}
{"t":3.1,"move":[270,365]}
{"t":3.6,"up":true}
{"t":5.5,"down":[270,400]}
{"t":15.0,"up":true}
)";

struct LevelRun {
  std::string level;
  std::map<std::string, int> targets;
  std::optional<sc::Vec3> landing;
  std::map<std::string, int> caught;
};

class LevelContentScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameController::ResetStaticState();
    RemoteConfigLoader::ResetToDefaults();
  }
  void TearDown() override {
    GameController::ResetStaticState();
    RemoteConfigLoader::ResetToDefaults();
  }

  void setLevelNumber(int number) { ASSERT_TRUE(scenario::storeInt(saveDir(), "Level_UI_No", number)); }

  std::string saveDir() const { return (folder.path() / "save").string(); }

  LevelRun play(const std::string& script) {
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = 17.0;
    options.saveDir = saveDir();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    options.scriptFile = folder.write("script.jsonl", script);

    LevelRun run;
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      // Past level number 1 the play button starts a level; here the game scene's arrival does.
      connections.emplace_back(world.sceneLoaded.subscribe([](sc::Scene& scene) {
        if (scene.name() == "Main") GameController::StartLevel();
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
    });
    EXPECT_EQ(app.run(), 0);
    return run;
  }

  sc::test::TempDirectory folder;
};

TEST_F(LevelContentScenarioTest, AThrowAtTheFirstSchoolCatchesFish) {
  setLevelNumber(2);
  const LevelRun run = play(kThrowAtTheSchool);
  EXPECT_EQ(run.level, "Tutorial_02");
  EXPECT_EQ(run.targets, (std::map<std::string, int>{{"Sardine", 3}}));
  ASSERT_TRUE(run.landing);
  const auto sardines = run.caught.find("Sardine");
  ASSERT_NE(sardines, run.caught.end()) << "landed at " << run.landing->x << ", " << run.landing->z;
  EXPECT_GE(sardines->second, 1);
}

}  // namespace
