// The screens around a level, through the real program, headless: what a fresh install sees,
// what follows a failed or a won level and a restart, the pulling hint of the first level and the
// footer's stored choice.

#include "app/GameApp.h"
#include "app/Program.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/CameraBrain.h"
#include "engine/platform/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "ui/screens/UIController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::UI::UIController;
using scenario::FrameProbe;

// What the player could see at one moment.
struct ScreenState {
  bool levelStarted = false;
  bool betweenLevels = false;
  bool restartButton = false;
  bool outOfEnergy = false;
  bool pullHint = false;
  std::string view;  // the live virtual camera's object
};

ScreenState look(sc::World& world) {
  ScreenState state;
  state.levelStarted = GameController::LevelStarted;
  if (const auto* screens = world.findObjectOfType<UIController>()) state.betweenLevels = screens->UpgradeScreenShown();
  state.restartButton = world.findObject("RestartButton") != nullptr;
  state.outOfEnergy = world.findObject("OutOfEnergyVideoButton") != nullptr;
  state.pullHint = world.findObject("PullHint") != nullptr;
  const auto* brain = world.findObjectOfType<sc::CameraBrain>(true);
  if (const sc::VirtualCamera* live = brain ? brain->liveCamera() : nullptr) state.view = live->gameObject().name();
  return state;
}

struct ScreensRun {
  std::vector<ScreenState> atLoad;      // right after each level load
  std::vector<ScreenState> atSeconds;   // at each of the times asked for
  std::vector<int> loadedLevels;        // the level number of each load
  std::vector<std::string> scenes;      // the name of each scene loaded
  int starts = 0;
  int aquariumOpenings = 0;
  int netsInWater = 0;
  bool pullHintSeen = false;  // on any frame
  nlohmann::json prefs;
  int exitCode = -1;
};

class ScreensScenarioTest : public sc::test::FreshStaticState {
 protected:
  // Every run starts from a fresh static state (see play); the tests after these find one too.

  std::string saveDir() const { return (folder.path() / "save").string(); }
  void setLevelNumber(int number) { ASSERT_TRUE(scenario::storeInt(saveDir(), "Level_UI_No", number)); }
  // A player past the first levels has bought a net, so the upgrade panel's guide is done and
  // the play button is there.
  void setPlayerBeyondTheFirstLevels() {
    setLevelNumber(2);
    ASSERT_TRUE(scenario::storeInt(saveDir(), "NET_UPGRADE", 1));
  }

  // hooks run once each, on the first frame at or after their time.
  ScreensRun play(const std::string& script, double seconds, std::vector<double> lookAt = {},
                  std::vector<std::pair<double, std::function<void(sc::World&)>>> hooks = {},
                  const std::string& remoteConfig = "") {
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = seconds;
    options.saveDir = saveDir();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    if (!script.empty()) options.scriptFile = folder.write("script.jsonl", script);
    if (!remoteConfig.empty())
      options.servicesFile = folder.write("services.json", R"({"remoteConfig": )" + remoteConfig + "}");

    ScreensRun run;
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      // The scenes a later build will add, as empty stand-ins, for the buttons that lead there.
      if (withFeatureScenes)
        for (const char* scene : {UIController::kFishTankScene, UIController::kShopScene})
          world.addScene(scene, [](sc::World&, sc::Scene&) {});
      connections.emplace_back(GameController::OnLevelLoaded.subscribe([&run](int) {
        run.loadedLevels.push_back(GameController::_currentUILevel);
      }));
      connections.emplace_back(GameController::OnLevelStarted.subscribe([&run] { ++run.starts; }));
      connections.emplace_back(GameController::OnNetEnteredWater.subscribe([&run] { ++run.netsInWater; }));
      connections.emplace_back(UIController::OnShowAquarium.subscribe([&run] { ++run.aquariumOpenings; }));
      connections.emplace_back(world.sceneLoaded.subscribe([&](sc::Scene& scene) {
        run.scenes.push_back(scene.name());
        if (scene.name() != "Main") return;
        run.atLoad.push_back(look(world));
        FrameProbe& probe = world.createObject("ScenarioProbe").addComponent<FrameProbe>();
        probe.onFrame = [&run, &lookAt, &hooks](sc::World& w) {
          const double now = w.time().unscaledTime;
          run.pullHintSeen = run.pullHintSeen || look(w).pullHint;
          while (run.atSeconds.size() < lookAt.size() && now >= lookAt[run.atSeconds.size()])
            run.atSeconds.push_back(look(w));
          for (auto& [at, hook] : hooks)
            if (hook && now >= at) std::exchange(hook, nullptr)(w);
        };
      }));
    });
    run.exitCode = app.run();
    connections.clear();
    std::ostringstream out, errors;
    sc::Program::run({"prefs", "--save-dir", saveDir()}, out, errors);
    run.prefs = nlohmann::json::parse(out.str(), nullptr, false);
    return run;
  }

  sc::test::TempDirectory folder;
  bool withFeatureScenes = false;
};

// Press, drag forward, release; hold once the net is in the water until it is back.
constexpr const char* kThrowAndPull = R"({"t":2.0,"down":[270,300]}
{"t":2.1,"move":[270,700]}
{"t":2.6,"up":true}
{"t":4.5,"down":[270,400]}
{"t":9.0,"up":true}
)";

TEST_F(ScreensScenarioTest, AFreshInstallPlaysLevelOneAtOnce) {
  const ScreensRun run = play("", 2.0);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atLoad.size(), 1u);
  EXPECT_TRUE(run.atLoad[0].levelStarted);
  EXPECT_FALSE(run.atLoad[0].betweenLevels);
  EXPECT_FALSE(run.atLoad[0].restartButton);  // nothing to restart on the very first level
  EXPECT_EQ(run.starts, 1);
  EXPECT_EQ(run.prefs.value("LastPlayedLevel", 0), 1);
}

TEST_F(ScreensScenarioTest, AFailedFirstLevelOffersEnergyAndTheNextLoadShowsTheBetweenLevelsScreen) {
  const ScreensRun run = play(R"({"t":3.0,"tap":"OutOfEnergySkipButton"}
{"t":4.0,"tap":"PlayButton"}
)",
                              5.0, {2.5, 3.5, 4.5}, {{2.0, [](sc::World&) { GameController::OnLevelFail.raise(); }}});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atSeconds.size(), 3u);
  EXPECT_TRUE(run.atSeconds[0].outOfEnergy);
  // The same level number 1 again, this time behind the between-levels screen.
  EXPECT_EQ(run.loadedLevels, (std::vector<int>{1, 1}));
  EXPECT_TRUE(run.atSeconds[1].betweenLevels);
  EXPECT_FALSE(run.atSeconds[1].levelStarted);
  EXPECT_FALSE(run.atSeconds[1].restartButton);
  EXPECT_FALSE(run.atSeconds[1].outOfEnergy);
  // The play button starts it.
  EXPECT_TRUE(run.atSeconds[2].levelStarted);
  EXPECT_FALSE(run.atSeconds[2].betweenLevels);
  EXPECT_EQ(run.starts, 2);
}

TEST_F(ScreensScenarioTest, OutOfEnergyAgainAfterTheReviveLeadsToTheUpgradeScreen) {
  setPlayerBeyondTheFirstLevels();
  auto fail = [](sc::World&) { GameController::OnLevelFail.raise(); };
  const ScreensRun run = play(R"({"t":1.0,"tap":"PlayButton"}
{"t":3.0,"tap":"OutOfEnergyVideoButton"}
{"t":9.0,"tap":"OutOfEnergyUpgradeButton"}
)",
                              11.0, {7.5, 8.5, 10.0}, {{2.0, fail}, {8.0, fail}});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atSeconds.size(), 3u);
  EXPECT_TRUE(run.atSeconds[0].levelStarted) << "revived";
  EXPECT_FALSE(run.atSeconds[0].outOfEnergy);
  EXPECT_FALSE(run.atSeconds[1].betweenLevels);
  // The level again, behind the between-levels screen with its upgrade panel.
  EXPECT_EQ(run.loadedLevels, (std::vector<int>{2, 2}));
  EXPECT_TRUE(run.atSeconds[2].betweenLevels);
  EXPECT_FALSE(run.atSeconds[2].levelStarted);
  EXPECT_EQ(run.starts, 1);
}

TEST_F(ScreensScenarioTest, AWonLevelLeadsOnAndARestartComesBackToTheUpgradeScreen) {
  setPlayerBeyondTheFirstLevels();
  auto winAndGoOn = [](sc::World& world) {
    GameController::OnLevelComplete.raise();
    if (auto* game = world.findObjectOfType<GameController>()) game->NextLevel();
  };
  auto restart = [](sc::World& world) {
    if (auto* game = world.findObjectOfType<GameController>()) game->Restart();
  };
  const ScreensRun run = play(R"({"t":1.0,"tap":"PlayButton"})", 4.0, {0.5, 1.5, 2.5, 3.5},
                              {{2.0, winAndGoOn}, {3.0, restart}});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atSeconds.size(), 4u);
  EXPECT_EQ(run.loadedLevels, (std::vector<int>{2, 3, 3}));
  // Level 2 waits for the play button; the player plays it.
  EXPECT_TRUE(run.atSeconds[0].betweenLevels);
  EXPECT_FALSE(run.atSeconds[0].levelStarted);
  EXPECT_TRUE(run.atSeconds[1].levelStarted);
  // After the win the next level opens the aquarium; its restart goes straight to the upgrades.
  EXPECT_EQ(run.aquariumOpenings, 1);
  EXPECT_FALSE(run.atSeconds[2].betweenLevels);
  EXPECT_TRUE(run.atSeconds[3].betweenLevels);
  EXPECT_EQ(run.starts, 1);
}

// The camera frames the fisherman over the upgrade screen, swoops out over the water when the
// level starts and in again on the win; level 1 starts at once, over the water.
TEST_F(ScreensScenarioTest, TheCameraViewsFollowTheLevelsEvents) {
  const ScreensRun first = play("", 1.0, {0.8});
  ASSERT_EQ(first.atSeconds.size(), 1u);
  EXPECT_EQ(first.atSeconds[0].view, "GameplayVirtualCamera");

  setPlayerBeyondTheFirstLevels();
  auto win = [](sc::World&) { GameController::OnLevelComplete.raise(); };
  auto next = [](sc::World& world) {
    if (auto* game = world.findObjectOfType<GameController>()) game->NextLevel();
  };
  const ScreensRun run = play(R"({"t":1.0,"tap":"PlayButton"})", 3.5, {0.5, 1.5, 2.5, 3.4}, {{2.0, win}, {3.0, next}});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atSeconds.size(), 4u);
  EXPECT_EQ(run.atSeconds[0].view, "UpgradeVirtualCamera");
  EXPECT_EQ(run.atSeconds[1].view, "GameplayVirtualCamera");
  EXPECT_EQ(run.atSeconds[2].view, "LevelCompleteVirtualCamera");
  EXPECT_EQ(run.atSeconds[3].view, "UpgradeVirtualCamera") << "the next level's upgrade screen";
}

TEST_F(ScreensScenarioTest, ThePullingHintShowsOnLevelOneOnly) {
  const ScreensRun first = play(kThrowAndPull, 10.0);
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.netsInWater, 1);
  EXPECT_TRUE(first.pullHintSeen);

  setPlayerBeyondTheFirstLevels();
  const ScreensRun later = play(R"({"t":1.0,"tap":"PlayButton"})"
                                "\n" +
                                    std::string(kThrowAndPull),
                                10.0);
  ASSERT_EQ(later.exitCode, 0);
  EXPECT_EQ(later.starts, 1);
  EXPECT_EQ(later.netsInWater, 1);
  EXPECT_FALSE(later.pullHintSeen);
}

TEST_F(ScreensScenarioTest, TheFootersStateIsKeptForTheNextStart) {
  withFeatureScenes = true;
  const std::string features = R"({"FishTankConfig": {"IsEnabled": true}, "ShopConfig": {"IsEnabled": true}})";
  const ScreensRun closing = play(R"({"t":1.0,"tap":"FooterHiderButton"})", 2.0, {}, {}, features);
  ASSERT_EQ(closing.exitCode, 0);
  EXPECT_EQ(closing.prefs.value("DefaultOpeningStateKey", -1), 0);

  float barY = 1.0f;
  const ScreensRun next = play("", 2.0, {}, {{1.5, [&barY](sc::World& world) {
                                               if (sc::GameObject* bar = world.findObject("Bar"))
                                                 barY = bar->transform().localPosition().y;
                                             }}},
                                  features);
  ASSERT_EQ(next.exitCode, 0);
  EXPECT_FLOAT_EQ(barY, -250.0f);
}

// The tank opened over a level in play would start that level again on the way back, its catch
// lost: the footer's tank button is out of reach from the level's first touch until it ends, and
// leads to the tank between levels as before.
TEST_F(ScreensScenarioTest, TheTankButtonWaitsForTheLevelInPlay) {
  withFeatureScenes = true;
  const std::string features = R"({"FishTankConfig": {"IsEnabled": true}})";
  bool lockedInPlay = false;
  const auto pressTankButton = [&lockedInPlay](sc::World& world) {
    sc::GameObject* button = world.findObject("FishTankButton");
    ASSERT_NE(button, nullptr);
    lockedInPlay = !button->getComponent<sc::Button>()->interactable();
    world.input().queuePointerDown(button->getComponent<sc::RectTransform>()->screenRect().center());
    world.input().queuePointerUp();
  };
  // What the button would call is shut too, for any other way in.
  const auto openTank = [](sc::World& world) {
    if (auto* screens = world.findObjectOfType<UIController>()) screens->ShowFishTank();
  };
  const ScreensRun playing =
      play(kThrowAndPull, 5.0, {3.5, 4.9}, {{3.0, pressTankButton}, {3.5, openTank}}, features);
  ASSERT_EQ(playing.exitCode, 0);
  EXPECT_TRUE(lockedInPlay);
  EXPECT_EQ(std::count(playing.scenes.begin(), playing.scenes.end(), UIController::kFishTankScene), 0);
  EXPECT_EQ(playing.starts, 1);
  ASSERT_EQ(playing.atSeconds.size(), 2u);
  EXPECT_TRUE(playing.atSeconds[1].levelStarted);

  setPlayerBeyondTheFirstLevels();
  const ScreensRun between = play(R"({"t":1.0,"tap":"FishTankButton"})", 2.0, {}, {}, features);
  ASSERT_EQ(between.exitCode, 0);
  ASSERT_FALSE(between.scenes.empty());
  EXPECT_EQ(between.scenes.back(), UIController::kFishTankScene);
}

}  // namespace
