// The money balance across whole runs of the program on one save folder: a run changes it through
// the money counter, the next run's counter reads back exactly what the last one stored.

#include "app/GameApp.h"
#include "app/Program.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "goals/StatusMoneyController.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <sstream>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::UI::StatusMoneyController;

constexpr int kMax = StatusMoneyController::kMaxMoney;

// setMoney writes a balance into the save folder, play runs the whole program on it, and
// storedMoney reads what was left there. All three use the same folder, so the order of calls in a
// test is the order of the player's sessions.
class MoneyScenarioTest : public sc::test::FreshStaticState {
 protected:
  std::string saveDir() const { return (folder.path() / "save").string(); }

  void setMoney(int value) { ASSERT_TRUE(scenario::storeInt(saveDir(), "Money_Amount", value)); }

  // Reads the balance through the program's own prefs command. The parse does not throw:
  // unreadable output, like a missing key, yields a JSON null, which equals no number and so fails
  // the comparison in the test.
  nlohmann::json storedMoney() {
    std::ostringstream out, errors;
    sc::Program::run({"prefs", "--save-dir", saveDir()}, out, errors);
    const nlohmann::json prefs = nlohmann::json::parse(out.str(), nullptr, false);
    return prefs.contains("Money_Amount") ? prefs["Money_Amount"] : nlohmann::json();
  }

  // Runs the program once; when the game scene is up, a money counter is made there and `change`
  // is applied to it. Returns the balance the counter read when it was created.
  int play(const std::function<void(StatusMoneyController&)>& change = {}) {
    sc::LaunchOptions options;
    options.headless = true;
    // Bounds the run by frames, and the scene has to load within them for the counter to be made.
    options.frames = 30;
    options.saveDir = saveDir();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    // Holds the result and also marks the work as done, so a later scene load makes no second
    // counter.
    std::optional<int> balanceAtStart;
    {
      sc::GameApp app(options, [&](sc::World& world) {
        registerScenes(world);
        // The handler runs after the setup function has returned, so it binds its own reference to
        // the world. The rest of what it captures are play's locals, which outlive the run.
        world.sceneLoaded.subscribe([&, &world = world](sc::Scene&) {
          if (balanceAtStart || !world.findObjectOfType<GameController>()) return;
          auto& counter = world.createObject("MoneyCounter").addComponent<StatusMoneyController>();
          // Read before the change is applied, so the returned value is what the previous session
          // left.
          balanceAtStart = counter.MoneyAmount();
          if (change) change(counter);
        });
      });
      EXPECT_EQ(app.run(), 0);
    }
    EXPECT_TRUE(balanceAtStart.has_value()) << "the game scene never loaded";
    // No test here expects -1, so a run without the game scene cannot pass for a real balance.
    return balanceAtStart.value_or(-1);
  }

  sc::test::TempDirectory folder;
};

// 1987654321 + 12345 = 1987666666. Neither amount fits a 32-bit float, whose steps are 128 apart
// at this size, so a detour through one would show as a wrong digit.
TEST_F(MoneyScenarioTest, TheBalanceSurvivesARestartExactly) {
  setMoney(1987654321);
  EXPECT_EQ(play([](StatusMoneyController& counter) { counter.MoneyAmount(counter.MoneyAmount() + 12345); }),
            1987654321);
  EXPECT_EQ(storedMoney(), 1987666666);
  EXPECT_EQ(play(), 1987666666);
  EXPECT_EQ(storedMoney(), 1987666666);
}

// The stored 0 is a real entry: storedMoney gives null for a missing key, so the run must have
// written it.
TEST_F(MoneyScenarioTest, AFreshSaveStartsAtZeroAndStoresIt) {
  EXPECT_EQ(play(), 0);
  EXPECT_EQ(storedMoney(), 0);
}

TEST_F(MoneyScenarioTest, TheBalanceStaysBetweenZeroAndTheLimitAcrossRuns) {
  struct Case {
    int start;
    int added;
    int kept;
  };
  // In order: past the limit, exactly onto it, below zero (30 - 40 is kept as 0), and exactly down
  // to zero.
  const Case cases[] = {{kMax - 5, 100, kMax}, {kMax - 5, 5, kMax}, {30, -40, 0}, {kMax, -kMax, 0}};
  for (const Case& c : cases) {
    // The cases share one save folder, so each starts by overwriting the balance the last one
    // left.
    setMoney(c.start);
    play([&c](StatusMoneyController& counter) {
      counter.MoneyAmount(StatusMoneyController::AddedBalance(counter.MoneyAmount(), c.added));
    });
    EXPECT_EQ(storedMoney(), c.kept) << c.start << " + " << c.added;
    // A further run without a change shows that the limited value is also what the next session
    // reads.
    EXPECT_EQ(play(), c.kept) << c.start << " + " << c.added;
  }
}

// The run only creates the counter and changes nothing, yet the stored -70 has become 0
// afterwards.
TEST_F(MoneyScenarioTest, AStoredNegativeBalanceIsReadAsZero) {
  setMoney(-70);
  EXPECT_EQ(play(), 0);
  EXPECT_EQ(storedMoney(), 0);
}

}  // namespace
