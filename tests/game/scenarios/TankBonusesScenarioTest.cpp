// The tank's bonuses in a real run of the game scene: a player of the happiness cohort whose tank
// is happy enough for both bonuses plays a bay with a school of cod and floating bottles by the
// magnet. The finger throws once and pulls the net back, which wins the level.

#include "app/GameApp.h"
#include "core/DateTimeText.h"
#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "fisherman/PlayerController.h"
#include "fishtank/HappinessController.h"
#include "fishtank/bonuses/RecyclerBonus.h"
#include "fishtank/bonuses/SlowMotionBonus.h"
#include "flock/FishFlockController.h"
#include "flock/RubbishController.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tank_bonuses_scenario {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RubbishController;
using Kestrel::FishTank::RecyclerBonus;
using Kestrel::FishTank::SlowMotionBonus;
using scenario::FrameProbe;

// 83 on a bar that drains in 24 hours: past the recycler's 50.
constexpr std::chrono::hours kHappyHoursLeft{20};

struct Frame {
  double time = 0.0;
  float timeMultiplier = 1.0f;
  float schoolSpeed = 0.0f;  // mean over the cod that swim with their school
  int rubbishHeld = 0;
  int rubbishShown = 0;
};

struct BonusRun {
  std::vector<Frame> frames;
  std::optional<double> thrownAt;
  std::optional<double> inWaterAt;
  std::optional<double> handedInAt;  // the frame the held bottles left the water for the trash icon
  std::optional<double> completedAt;
  int rubbishPicked = 0;
  int heldWhenHandedIn = 0;
};

class TankBonusesScenarioTest : public sc::test::FreshStaticState {
 protected:
  void SetUp() override {
    assetsDir = folder.path() / "assets";
    std::filesystem::copy(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets", assetsDir,
                          std::filesystem::copy_options::recursive);
    folder.write("assets/levels/BonusBay.json", R"({"isBonus": false,
      "flocks": [{"school": "CodSchool", "position": [-1, 0, 6], "area": [5, 3], "count": 16}],
      "rubbish": [{"template": "Rubbish_Bottle", "targetAmount": 0, "position": [3.4, 0, 2.6], "area": [1.5, 1], "count": 3}]})");
    const std::filesystem::path funnel = assetsDir / "funnels" / "StandardFunnel.json";
    std::string text = sc::test::readFile(funnel);
    const std::size_t at = text.find("\"Tutorial_01\"");
    ASSERT_NE(at, std::string::npos);
    folder.write("assets/funnels/StandardFunnel.json", text.replace(at, 13, "\"BonusBay\""));
  }

  std::string saveDir() const { return (folder.path() / "save").string(); }

  BonusRun play() {
    // A net that takes cod, whose schools the throw may meet.
    EXPECT_TRUE(scenario::storeInt(saveDir(), Brindle::Data::PrefsKeys::NetUpgrade, 1));
    const auto now = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12};
    EXPECT_TRUE(scenario::storePref(
        saveDir(), Kestrel::FishTank::HappinessController::c_HappinessEmptyDateKey, "--text",
        Brindle::Data::DateTimeText::Format(std::chrono::floor<std::chrono::seconds>(now + kHappyHoursLeft))));

    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = 16.0;
    options.saveDir = saveDir();
    options.assetsDir = assetsDir;
    options.now = std::make_pair(sc::Clock::TimePoint(now), std::chrono::seconds{0});
    options.servicesFile = folder.write(
        "services.json", R"({"remoteConfig": {"HappinessConfig": {"IsEnabled": true, "StartAtLevel": 1}}})");
    options.scriptFile = folder.write("script.jsonl", scenario::kThrowAndPull);

    BonusRun run;
    sc::log::Capture log;
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      connections.emplace_back(GameController::OnLevelStarted.subscribe([] {
        // The bay's one target is met already: the first pull wins.
        if (PlayerController* fisherman = PlayerController::Instance()) {
          Brindle::Gameplay::TargetSource cod;
          cod.name = "Cod";
          cod.targetAmount = 1;
          cod.fishOfThisKind = 16;
          fisherman->BuildTargets({cod});
          fisherman->CatchedFishes()["Cod"] = 1;
        }
      }));
      connections.emplace_back(PlayerController::OnNetThrown.subscribe([&run, &world] {
        if (!run.thrownAt) run.thrownAt = world.time().time;
      }));
      connections.emplace_back(GameController::OnNetEnteredWater.subscribe([&run, &world] {
        if (!run.inWaterAt) run.inWaterAt = world.time().time;
      }));
      connections.emplace_back(GameController::OnRubbishPicked.subscribe([&run] { ++run.rubbishPicked; }));
      connections.emplace_back(GameController::OnLevelComplete.subscribe([&run, &world] {
        run.completedAt = world.time().time;
      }));
      connections.emplace_back(world.sceneLoaded.subscribe([&run, &world](sc::Scene& scene) {
        if (scene.name() != "Main") return;
        FrameProbe& probe = world.createObject("ScenarioProbe").addComponent<FrameProbe>();
        probe.onFrame = [&run, last = std::vector<sc::Vec3>{}](sc::World& w) mutable { record(w, run, last); };
      }));
    });
    EXPECT_EQ(app.run(), 0);
    return run;
  }

  static void record(sc::World& world, BonusRun& run, std::vector<sc::Vec3>& lastPositions) {
    Frame frame;
    frame.time = world.time().time;
    frame.timeMultiplier = SlowMotionBonus::CurrentTimeMultiplier();
    for (const FishFlock::FishFlockController* school : world.findObjectsOfType<FishFlock::FishFlockController>()) {
      const std::vector<FishFlock::FishData> fishes = school->fishesData();
      if (!school->gfxProfile || school->gfxProfile->fishDatas.empty() ||
          school->gfxProfile->fishDatas[0].targetSphereController != "Cod")
        continue;
      float sum = 0.0f;
      int counted = 0;
      for (std::size_t i = 0; i < fishes.size() && i < lastPositions.size(); ++i) {
        if (!fishes[i].isFollowFlock) continue;
        sum += glm::length(fishes[i].position - lastPositions[i]) / world.time().deltaTime;
        ++counted;
      }
      frame.schoolSpeed = counted > 0 ? sum / static_cast<float>(counted) : 0.0f;
      lastPositions.clear();
      for (const FishFlock::FishData& fish : fishes) lastPositions.push_back(fish.position);
    }
    if (const RecyclerBonus* recycler = RecyclerBonus::Instance())
      frame.rubbishHeld = static_cast<int>(recycler->GetRubbishCaught().size());
    frame.rubbishShown = static_cast<int>(world.findObjectsOfType<RubbishController>().size());
    if (!run.frames.empty() && frame.rubbishShown < run.frames.back().rubbishShown && !run.handedInAt) {
      run.handedInAt = frame.time;
      run.heldWhenHandedIn = run.frames.back().rubbishHeld;
    }
    run.frames.push_back(frame);
  }

  sc::test::TempDirectory folder;
  std::filesystem::path assetsDir;
};

float meanSpeed(const BonusRun& run, const std::function<bool(const Frame&)>& within) {
  float sum = 0.0f;
  int count = 0;
  for (const Frame& frame : run.frames)
    if (within(frame) && frame.schoolSpeed > 0.0f) {
      sum += frame.schoolSpeed;
      ++count;
    }
  return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

TEST_F(TankBonusesScenarioTest, TheMagnetPullsTwoBottlesAndHandsThemInAtTheWinAndTheSchoolSlowsOnlyWhileTheNetFlies) {
  const BonusRun run = play();
  ASSERT_TRUE(run.thrownAt && run.inWaterAt && run.completedAt);

  // Before the throw the magnet has taken two of the three bottles into its slots.
  int heldAtThrow = 0;
  for (const Frame& frame : run.frames)
    if (frame.time <= *run.thrownAt) heldAtThrow = frame.rubbishHeld;
  EXPECT_EQ(heldAtThrow, 2);

  // Won: the two bottles fly to the trash icon and the level completes two seconds later.
  ASSERT_TRUE(run.handedInAt);
  EXPECT_EQ(run.heldWhenHandedIn, 2);
  EXPECT_EQ(run.rubbishPicked, 2);
  EXPECT_NEAR(*run.completedAt - *run.handedInAt, PlayerController::kRecyclerHandInSeconds, 0.05);
  EXPECT_EQ(run.frames.back().rubbishShown, 1);  // the third bottle is still in the water

  // The fish swim at their own pace until the throw and again once the net is down.
  for (const Frame& frame : run.frames) {
    if (frame.time < *run.thrownAt || frame.time > *run.inWaterAt + 0.4) {
      EXPECT_FLOAT_EQ(frame.timeMultiplier, 1.0f) << "at " << frame.time;
    }
  }
  const auto slowed = [](const Frame& frame) { return frame.timeMultiplier <= 0.3301f; };
  const float slowSpeed = meanSpeed(run, slowed);
  const float beforeSpeed = meanSpeed(run, [&run](const Frame& frame) {
    return frame.time < *run.thrownAt && frame.time > *run.thrownAt - 1.0;
  });
  ASSERT_GT(beforeSpeed, 0.0f);
  EXPECT_GT(slowSpeed, 0.0f);
  EXPECT_LT(slowSpeed / beforeSpeed, 0.5f);
}

}  // namespace tank_bonuses_scenario
