// Whole headless runs into the game scene with a scripted finger: aim, throw, pull back, and the
// level's end that follows. The game's own designer data is played with one change: the first
// level of the standard funnel is an empty bay, so that level number 1 holds only what a test
// puts into it.

#include "app/GameApp.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/TrajectoryPredictor.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "flock/TargetSphereController.h"
#include "scenes/SceneList.h"
#include "services/PylonHandler.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::NetTransformController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RemoteConfigLoader;

using scenario::kThrowAndPull;

struct FishingRun {
  int throws = 0;
  std::optional<sc::Vec3> predictedLanding;
  std::optional<sc::Vec3> landing;
  std::optional<sc::Vec3> launchVelocity;
  double landingTime = 0.0;
  int netsBack = 0;
  int completes = 0;
  int fails = 0;
  int interstitials = 0;
  float energyAfterThrow = 0.0f;
  std::vector<std::string> held;
  std::vector<std::pair<int, int>> tooBig;
  std::map<std::string, int> caught;
  std::vector<std::string> log;
};

// The shipped designer data, with the standard funnel's first level swapped for a bay without
// schools.
std::filesystem::path copyAssetsWithAnEmptyFirstLevel(const sc::test::TempDirectory& folder) {
  const std::filesystem::path assets = folder.path() / "assets";
  std::filesystem::copy(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  folder.write("assets/levels/EmptyBay.json", R"({"isBonus": false, "flocks": []})");
  const std::filesystem::path funnel = assets / "funnels" / "StandardFunnel.json";
  std::string text = sc::test::readFile(funnel);
  const std::string first = "\"Tutorial_01\"";
  const std::size_t at = text.find(first);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the standard funnel no longer starts with Tutorial_01";
    return assets;
  }
  folder.write("assets/funnels/StandardFunnel.json", text.replace(at, first.size(), "\"EmptyBay\""));
  return assets;
}

class FishingScenarioTest : public sc::test::FreshStaticState {
 protected:
  void SetUp() override { assetsDir = copyAssetsWithAnEmptyFirstLevel(folder); }

  void setPref(const std::string& key, int value) { ASSERT_TRUE(scenario::storeInt(saveDir(), key, value)); }

  std::string saveDir() const { return (folder.path() / "save").string(); }

  // onLevelStarted runs when a level starts, after the fisherman has prepared it.
  FishingRun play(const std::string& script, std::function<void(PlayerController&)> onLevelStarted = {},
                  bool startEveryLevel = false, std::function<void(sc::World&, sc::Vec3)> onThrown = {}) {
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = 16.0;
    options.saveDir = saveDir();
    options.assetsDir = assetsDir;
    options.scriptFile = folder.write("script.jsonl", script);

    FishingRun run;
    {
      sc::log::Capture log;
      std::vector<sc::ScopedConnection> connections;
      sc::GameApp app(options, [&](sc::World& world) {
        registerScenes(world);
        // Past level number 1 the play button starts a level; here the game scene's arrival does.
        if (startEveryLevel)
          connections.emplace_back(world.sceneLoaded.subscribe([](sc::Scene& scene) {
            if (scene.name() == "Main") GameController::StartLevel();
          }));
        connections.emplace_back(GameController::OnLevelStarted.subscribe([&run, onLevelStarted] {
          PlayerController* fisherman = PlayerController::Instance();
          if (!fisherman) return;
          // The empty bay's one target is met already unless the test sets others: a pull wins.
          Brindle::Gameplay::TargetSource cod;
          cod.name = "Cod";
          cod.targetAmount = 1;
          cod.fishOfThisKind = 20;
          fisherman->BuildTargets({cod});
          fisherman->CatchedFishes()["Cod"] = 1;
          if (onLevelStarted) onLevelStarted(*fisherman);
        }));
        connections.emplace_back(PlayerController::OnNetThrown.subscribe([&run, &world, onThrown] {
          ++run.throws;
          PlayerController* fisherman = PlayerController::Instance();
          const auto& hit = fisherman->trajectoryPredictor->hit();
          if (hit) run.predictedLanding = hit->point;
          run.launchVelocity = fisherman->throwPredictVector();
          if (hit && onThrown) onThrown(world, hit->point);
        }));
        connections.emplace_back(NetTransformController::OnTooBigFish.subscribe(
            [&run](int required, int netLevel) { run.tooBig.emplace_back(required, netLevel); }));
        connections.emplace_back(NetTransformController::OnNetHitWater.subscribe([&run, &world] {
          run.landing = PlayerController::Instance()->CurrentNet()->transform().position();
          run.landingTime = world.time().time;
          run.energyAfterThrow = PlayerController::Instance()->currentEnergy();
        }));
        connections.emplace_back(GameController::OnNetEnteredWater.subscribe([&run] {
          for (const auto& held : PlayerController::Instance()->CurrentNet()->CatchedSphereControllers())
            if (held) run.held.push_back(held->gameObject().name());
        }));
        connections.emplace_back(GameController::OnNetPulledFrowWater.subscribe([&run] {
          ++run.netsBack;
          run.caught = PlayerController::Instance()->CatchedFishes();
        }));
        connections.emplace_back(GameController::OnLevelComplete.subscribe([&run] { ++run.completes; }));
        connections.emplace_back(GameController::OnLevelFail.subscribe([&run] { ++run.fails; }));
        connections.emplace_back(Kestrel::Distribution::PylonHandler::OnInterstitialRequested.subscribe(
            [&run](const std::string&) { ++run.interstitials; }));
      });
      EXPECT_EQ(app.run(), 0);
      run.log = log.lines();
    }
    return run;
  }

  sc::test::TempDirectory folder;
  std::filesystem::path assetsDir;
};

Brindle::Gameplay::TargetSource target(const std::string& name, int amount) {
  Brindle::Gameplay::TargetSource source;
  source.name = name;
  source.targetAmount = amount;
  source.fishOfThisKind = 20;
  return source;
}

// A target the level cannot meet with one pull, so the energy decides the attempt.
void addOpenTarget(PlayerController& fisherman) { fisherman.BuildTargets({target("Cod", 5)}); }

// Catchables of the species' templates where the net's catch sphere will be.
std::function<void(sc::World&, sc::Vec3)> placeAtLanding(std::vector<std::string> species) {
  return [species](sc::World& world, sc::Vec3 landing) {
    float side = -0.3f;
    for (const std::string& name : species) {
      world.instantiate(name, landing + sc::Vec3(side, -1.0f, 0.3f), sc::identityRotation());
      side += 0.3f;
    }
  };
}

TEST_F(FishingScenarioTest, ADragAndReleaseThrowsWhereThePredictionSaidAndHoldingBringsItBack) {
  const FishingRun run = play(kThrowAndPull);
  ASSERT_EQ(run.throws, 1);
  ASSERT_TRUE(run.predictedLanding && run.landing && run.launchVelocity);
  // A 400-pixel drag asks for more than the rope of the base values reaches (9), and the circle
  // is kept below the target cards: straight out at 45 degrees, a little short of the rope.
  EXPECT_NEAR(run.launchVelocity->x, 0.0f, 1e-4f);
  EXPECT_NEAR(run.launchVelocity->y, run.launchVelocity->z, 1e-4f);
  EXPECT_GT(run.launchVelocity->z, 7.0f);
  EXPECT_LT(run.launchVelocity->z, 9.0f);
  // It lands as its body touches the water, a little before the path's end.
  EXPECT_LT(glm::distance(*run.predictedLanding, *run.landing), 0.5f);
  EXPECT_LT(run.landingTime, 2.6 + 1.1 + 0.2);
  EXPECT_FLOAT_EQ(run.energyAfterThrow, 18.0f);  // the base energy, 20, less one throw
  EXPECT_EQ(run.netsBack, 1);
  // Level number 1 with its target met is won at once, without an interstitial.
  EXPECT_EQ(run.completes, 1);
  EXPECT_EQ(run.interstitials, 0);
  EXPECT_EQ(run.fails, 0);
}

TEST_F(FishingScenarioTest, AReleaseBeforeTheMinimumAimTimeThrowsNothing) {
  const FishingRun run = play(R"({"t":2.0,"down":[270,300]}
{"t":2.05,"move":[270,400]}
{"t":2.1,"up":true}
)");
  EXPECT_EQ(run.throws, 0);
  EXPECT_EQ(run.completes + run.fails, 0);
}

TEST_F(FishingScenarioTest, AThrowThatLeavesTheEnergyBelowZeroFailsTheLevel) {
  // Set as the throw begins: the level's start refills the energy to what the upgrades allow.
  const FishingRun run = play(kThrowAndPull, {}, false,
                              [](sc::World&, sc::Vec3) { PlayerController::Instance()->currentEnergy(1.0f); });
  EXPECT_EQ(run.throws, 1);
  EXPECT_EQ(run.fails, 1);
  EXPECT_EQ(run.completes, 0);
}

TEST_F(FishingScenarioTest, RunningOutOfEnergyWithATargetOpenFailsANormalLevelAndCompletesABonusLevel) {
  struct Case {
    int levelNumber;
    int fails;
    int completes;
  };
  // Level number 7 plays the first bonus template of the standard funnel.
  for (const Case& c : {Case{3, 1, 0}, Case{7, 0, 1}}) {
    setPref("Level_UI_No", c.levelNumber);
    // Set as the throw begins (the level's start refills the energy): one unit is left after it.
    const FishingRun run = play(
        kThrowAndPull, [](PlayerController& fisherman) { addOpenTarget(fisherman); }, true,
        [](sc::World&, sc::Vec3) { PlayerController::Instance()->currentEnergy(3.0f); });
    EXPECT_EQ(run.netsBack, 1) << "level " << c.levelNumber;
    EXPECT_EQ(run.fails, c.fails) << "level " << c.levelNumber;
    EXPECT_EQ(run.completes, c.completes) << "level " << c.levelNumber;
  }
}

TEST_F(FishingScenarioTest, FishInTheNetAreCountedByNameAndMeetingTheTargetsWinsLevelOne) {
  const FishingRun run = play(
      kThrowAndPull, [](PlayerController& fisherman) { fisherman.BuildTargets({target("Anchovy", 2)}); }, false,
      placeAtLanding({"Anchovy", "Anchovy"}));
  EXPECT_EQ(run.held, (std::vector<std::string>{"Anchovy", "Anchovy"}));
  EXPECT_EQ(run.netsBack, 1);
  EXPECT_EQ(run.caught, (std::map<std::string, int>{{"Anchovy", 2}}));
  EXPECT_EQ(run.completes, 1);
  EXPECT_EQ(run.interstitials, 0);
  EXPECT_EQ(run.fails, 0);
}

TEST_F(FishingScenarioTest, AFishTooBigForTheNetStaysInTheWaterAndHoldsTheFisherman) {
  const FishingRun run = play(
      kThrowAndPull, [](PlayerController& fisherman) { fisherman.BuildTargets({target("Anchovy", 2)}); }, false,
      placeAtLanding({"Marlin", "Anchovy"}));
  EXPECT_EQ(run.held, (std::vector<std::string>{"Anchovy"}));
  EXPECT_EQ(run.tooBig, (std::vector<std::pair<int, int>>{{3, 0}}));
  // Until the net-too-small offer answers, holding does not pull.
  EXPECT_EQ(run.netsBack, 0);
  EXPECT_EQ(run.completes + run.fails, 0);
}

}  // namespace
