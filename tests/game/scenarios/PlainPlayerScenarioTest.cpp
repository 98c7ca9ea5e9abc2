// The first levels as a new player meets them, through the real program: a plain player who aims
// at the thick of a school still wanted, releases, and pulls the net all the way back, who never
// buys an upgrade or watches a video, and who after running out of energy simply plays again.
// Each of the first three levels must fall to such a player within three attempts.

#include "app/GameApp.h"
#include "app/ScriptPlayer.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiEventSystem.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "flock/RubbishController.h"
#include "flock/TargetSphereController.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/TempDirectory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::NetTransformController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::Gameplay::TargetSphereController;

constexpr int kMostAttempts = 3;
// Where the finger goes down over open water, on the reference screen.
constexpr sc::Vec2 kPressPoint{270.0f, 260.0f};
// How near the circle must sit to the school before letting go, and how long the player tries.
constexpr float kCloseEnough = 0.6f;
constexpr double kLongestAim = 3.0;
constexpr float kDragPerFrame = 12.0f;
// A school's thick part: the wanted fish within this distance of one of them.
constexpr float kSchoolRadius = 1.5f;

sc::Vec2 flat(sc::Vec3 v) { return {v.x, v.z}; }

bool wanted(PlayerController& fisherman, const TargetSphereController& fish) {
  if (dynamic_cast<const Brindle::Gameplay::RubbishController*>(&fish)) return false;
  const auto* target = fisherman.TargetFishes().find(fish.gameObject().name());
  if (!target) return false;
  const auto caught = fisherman.CatchedFishes().find(fish.gameObject().name());
  return target->amount > (caught == fisherman.CatchedFishes().end() ? 0 : caught->second);
}

// The middle of the thickest part of the wanted fish, as an eye finds it.
std::optional<sc::Vec2> thickOfTheSchool(sc::World& world, PlayerController& fisherman) {
  std::vector<sc::Vec2> fish;
  for (TargetSphereController* target : world.findObjectsOfType<TargetSphereController>())
    if (target->IsInFreeWater() && wanted(fisherman, *target)) fish.push_back(flat(target->transform().position()));
  std::optional<sc::Vec2> best;
  int most = 0;
  for (sc::Vec2 seed : fish) {
    sc::Vec2 sum(0.0f);
    int count = 0;
    for (sc::Vec2 other : fish)
      if (glm::distance(seed, other) <= kSchoolRadius) {
        sum += other;
        ++count;
      }
    if (count > most) {
      most = count;
      best = sum / static_cast<float>(count);
    }
  }
  return best;
}

// Drives the finger each frame from what is on the screen.
class PlainPlayer : public sc::Behaviour {
 protected:
  void OnUpdate() override {
    sc::World& w = world();
    sc::Input& input = w.input();
    PlayerController* fisherman = PlayerController::Instance();
    NetTransformController* net = fisherman ? fisherman->CurrentNet() : nullptr;
    const double now = w.time().unscaledTime;
    if (!GameController::IsDuringGameplay() || !net) {
      release(input);
      answerScreens(w, now);
      return;
    }
    if (fisherman->IsBlockedInput()) return;
    if (net->IsInWater()) {
      // Pull all the way: hold until the net is out of the water.
      if (!down_) press(input, kPressPoint);
      aiming_ = false;
      return;
    }
    if (net->IsThrowed()) return;
    if (down_ && !aiming_) {
      release(input);  // the pull is over
      return;
    }
    if (!aiming_) {
      if (now - lastUp_ < 0.3) return;
      press(input, kPressPoint);
      aiming_ = true;
      aimSince_ = now;
      return;
    }
    aim(w, *fisherman, now);
  }

 private:
  void press(sc::Input& input, sc::Vec2 reference) {
    pointer_ = sc::ScriptPlayer::toScreen(reference, input.screenSize());
    input.queuePointerDown(pointer_);
    down_ = true;
  }
  void release(sc::Input& input) {
    if (!down_) return;
    input.queuePointerUp();
    down_ = false;
    aiming_ = false;
    lastUp_ = world().time().unscaledTime;
  }

  void aim(sc::World& w, PlayerController& fisherman, double now) {
    const sc::MeshRenderer* circle = fisherman.destinationCircle.get();
    const std::optional<sc::Vec2> school = thickOfTheSchool(w, fisherman);
    const bool shown = circle && circle->enabled() && now - aimSince_ > fisherman.minAimTimeToThrow + 0.1;
    const sc::Vec2 goal = school ? *school : sc::Vec2(0.0f, 6.0f);
    // Before the circle shows, a drag straight at the school by feel; then nudges until it sits there.
    const sc::Vec2 byFeel = pressAt(w) + (goal - flat(fisherman.NetStartPosition())) * 0.8f / fisherman.inputSensitivity;
    const sc::Vec2 error = shown ? goal - flat(circle->transform().position()) : sc::Vec2(0.0f);
    if (shown && (glm::length(error) < kCloseEnough || now - aimSince_ > kLongestAim)) {
      release(w.input());
      return;
    }
    sc::Vec2 step = shown ? error * 0.5f / fisherman.inputSensitivity : byFeel - pointer_;
    if (glm::length(step) > kDragPerFrame) step = glm::normalize(step) * kDragPerFrame;
    pointer_ += step;
    w.input().queuePointerMove(pointer_);
  }

  sc::Vec2 pressAt(sc::World& w) const { return sc::ScriptPlayer::toScreen(kPressPoint, w.input().screenSize()); }

  // A plain player reads no offer: no video, no upgrade; after a failure, straight back to play.
  void answerScreens(sc::World& w, double now) {
    if (now - lastTap_ < 0.6) return;
    for (const char* button : {"OutOfEnergySkipButton", "OutOfEnergyTryAgainButton", "NetTooSmallNoThanksButton",
                               "RubbishMissionCloseButton", "PlayButton"}) {
      if (const std::optional<sc::Vec2> centre = w.system<sc::UiEventSystem>().findTappable(button)) {
        w.input().queuePointerDown(*centre);
        w.input().queuePointerUp();
        lastTap_ = now;
        return;
      }
    }
  }

  sc::Vec2 pointer_{0.0f};
  bool down_ = false;
  bool aiming_ = false;
  double aimSince_ = 0.0;
  double lastUp_ = -1.0;
  double lastTap_ = -1.0;
};

struct Attempt {
  bool won = false;
  bool failed = false;
  int throws = 0;
  std::map<std::string, int> caught;
};

class PlainPlayerScenarioTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    GameController::ResetStaticState();
    RemoteConfigLoader::ResetToDefaults();
  }

  // One attempt at the level number from a fresh save (no money, nothing bought), on its own seed:
  // each attempt is as a new player would make it, for the upgrades a failure pays for are not
  // taken.
  Attempt play(int levelNumber, int seed) {
    GameController::ResetStaticState();
    RemoteConfigLoader::ResetToDefaults();
    const std::string saveDir = (folder.path() / ("save" + std::to_string(seed))).string();
    EXPECT_TRUE(scenario::storeInt(saveDir, "Level_UI_No", levelNumber));
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = 150.0;
    options.seed = seed;
    options.saveDir = saveDir;
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";

    Attempt run;
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      connections.emplace_back(PlayerController::OnNetThrown.subscribe([&run] { ++run.throws; }));
      connections.emplace_back(GameController::OnNetPulledFrowWater.subscribe(
          [&run] { run.caught = PlayerController::Instance()->CatchedFishes(); }));
      connections.emplace_back(GameController::OnLevelComplete.subscribe([&run, &world] {
        run.won = true;
        world.requestQuit();
      }));
      connections.emplace_back(GameController::OnLevelFail.subscribe([&run, &world] {
        run.failed = true;
        world.requestQuit();
      }));
      connections.emplace_back(world.sceneLoaded.subscribe([&world](sc::Scene& scene) {
        if (scene.name() == "Main") world.createObject("PlainPlayer").addComponent<PlainPlayer>();
      }));
    });
    EXPECT_EQ(app.run(), 0);
    return run;
  }

  sc::test::TempDirectory folder;
};

TEST_P(PlainPlayerScenarioTest, WinsTheLevelWithoutUpgradesWithinThreeAttempts) {
  std::string tries;
  bool won = false;
  for (int seed = 1; seed <= kMostAttempts && !won; ++seed) {
    const Attempt run = play(GetParam(), seed);
    won = run.won;
    tries += "\n  attempt " + std::to_string(seed) + (run.won ? ": won" : run.failed ? ": failed" : ": unfinished") +
             " after " + std::to_string(run.throws) + " throws, caught";
    for (const auto& [kind, count] : run.caught) tries += fmt::format(" {} {}", count, kind);
  }
  EXPECT_TRUE(won) << tries;
  std::cout << "Level " << GetParam() << ":" << tries << "\n";
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, PlainPlayerScenarioTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
