// Buying upgrades on the between-levels screen of a whole headless run: taps on the panel's
// buttons pay the shown prices, store the new levels, announce the new sums, and the fisherman
// throws a bigger net, further and faster.

#include "app/GameApp.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "fisherman/PlayerController.h"
#include "goals/StatusMoneyController.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "upgrades/UpgradeScriptableObject.h"
#include "upgrades/UpgradeUIController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

using Brindle::Data::UpgradeScriptableObject;
using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RemoteConfigLoader;

// Goes into the save as Money_Amount before the run, and is the balance from which the first test
// subtracts each price in turn.
constexpr int kStartMoney = 1000;

// The three values that the upgrades change, taken together so that moments before and after a
// purchase can be compared. They stay zero when there is no fisherman.
struct FishermanLook {
  float netSize = 0.0f;
  float ropeLength = 0.0f;
  float throwDuration = 0.0f;
};

// One click on an upgrade button, recorded while its event is being raised. moneyAfter is -1 when
// the world holds no money controller.
struct Sale {
  int track;
  int moneyAfter;
  FishermanLook fisherman;
};

// What the listeners in play() gather while the game runs. It is read once the app is gone, so it
// holds copies and no pointers into the world.
struct UpgradeRun {
  std::vector<Sale> sales;
  std::vector<std::tuple<int, int, float>> announced;  // track, level, sum (purchases only)
  // Overwritten at each level load until the first sale, so it ends as the look at the last load
  // before anything was bought.
  FishermanLook before;
  std::optional<FishermanLook> atStart;  // when the level was started from the play button
};

class UpgradeScenarioTest : public sc::test::FreshStaticState {
 protected:
  std::string saveDir() const { return (folder.path() / "save").string(); }

  // Reads the save back through the program's own prefs command, so a test sees what was really
  // stored. With exceptions off, output that is not JSON gives a discarded value and does not
  // throw.
  nlohmann::json prefs() {
    std::ostringstream out, errors;
    sc::Program::run({"prefs", "--save-dir", saveDir()}, out, errors);
    return nlohmann::json::parse(out.str(), nullptr, false);
  }

  // Goes through the static instance, so a listener can call it without holding the world. Zeros
  // stand for a missing fisherman.
  static FishermanLook look() {
    const PlayerController* fisherman = PlayerController::Instance();
    if (!fisherman) return {};
    return {fisherman->CurrentNetSize(), fisherman->CurrentRopeLength(), fisherman->CurrentThrowDuration()};
  }

  // Plays the game headless for four simulated seconds with the script's taps, one JSON object to
  // a line. The save lies in the fixture's folder, so values stored before the call are there at
  // start-up, and what the run writes is there for prefs() afterwards.
  UpgradeRun play(const std::string& script) {
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = 4.0;
    options.saveDir = saveDir();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    options.scriptFile = folder.write("script.jsonl", script);
    UpgradeRun run;
    {
      // Declared before the app and so destroyed after it: the listeners stay connected while the
      // app shuts down. The block then ends them before run is returned, because the events are
      // static and the lambdas refer to this local run.
      std::vector<sc::ScopedConnection> connections;
      sc::GameApp app(options, [&](sc::World& world) {
        registerScenes(world);
        connections.emplace_back(GameController::OnLevelStarted.subscribe([&run] { run.atStart = look(); }));
        connections.emplace_back(Brindle::UI::UpgradeUIController::OnUpgradeButtonClicked.subscribe(
            [&run, &world](int track) {
              auto* money = world.findObjectOfType<Brindle::UI::StatusMoneyController>();
              // The first test expects the reduced balance and the improved look here, so this
              // event has to come after the payment and the upgrade have both taken effect.
              run.sales.push_back({track, money ? money->MoneyAmount() : -1, look()});
            }));
        // Makes one listener per track. The outer call fixes the track number, since the three
        // events carry only level, sum and the effects flag.
        auto purchase = [&run](int track) {
          return [&run, track](int level, float sum, bool withFx) {
            // Levels restored from the save are announced through the same events without effects,
            // so the flag keeps them out of the purchases.
            if (withFx) run.announced.emplace_back(track, level, sum);
          };
        };
        connections.emplace_back(GameController::OnNetUpgraded.subscribe(purchase(0)));
        connections.emplace_back(GameController::OnRopeUpgraded.subscribe(purchase(1)));
        connections.emplace_back(GameController::OnSpeedUpgraded.subscribe(purchase(2)));
        // Once something has been sold the look already includes an upgrade, so later loads must
        // not replace the starting values.
        connections.emplace_back(GameController::OnLevelLoaded.subscribe([&run](int) {
          if (run.sales.empty()) run.before = look();
        }));
      });
      // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
      // function that returns one.
      EXPECT_EQ(app.run(), 0);
    }
    return run;
  }

  sc::test::TempDirectory folder;
};

TEST_F(UpgradeScenarioTest, TappedUpgradesArePaidStoredAnnouncedAndChangeTheFisherman) {
  ASSERT_TRUE(scenario::storeInt(saveDir(), "Level_UI_No", 3));
  ASSERT_TRUE(scenario::storeInt(saveDir(), "Money_Amount", kStartMoney));
  // The taps come half a second apart and in track order, net, rope, speed, so the sale at index t
  // belongs to track t.
  const UpgradeRun run = play(R"({"t":1.5,"tap":"UpgradeButton_Net"}
{"t":2.0,"tap":"UpgradeButton_Rope"}
{"t":2.5,"tap":"UpgradeButton_Speed"}
)");

  sc::AssetDatabase assets;
  assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
  const int factor = Brindle::Data::InitialPlayerDataScriptableObject::Load(assets).economyMultiplier;
  std::vector<UpgradeScriptableObject> tracks;
  for (int t = 0; t < 3; ++t) tracks.push_back(UpgradeScriptableObject::Load(assets, UpgradeScriptableObject::kTrackAssets[t]));
  // The first net goes for its base cost; the others cost their base cost times the factor.
  const int prices[] = {tracks[0].upgradeDatas[0].upgradeCost, tracks[1].upgradeDatas[0].upgradeCost * factor,
                        tracks[2].upgradeDatas[0].upgradeCost * factor};

  // Stops here if a tap bought nothing, since the loop below indexes the sales by track.
  ASSERT_EQ(run.sales.size(), 3u) << "every tap bought one level";
  int money = kStartMoney;
  for (int t = 0; t < 3; ++t) {
    money -= prices[t];
    EXPECT_EQ(run.sales[t].track, t);
    EXPECT_EQ(run.sales[t].moneyAfter, money) << "track " << t;
    ASSERT_EQ(std::get<0>(run.announced[t]), t);
    EXPECT_EQ(std::get<1>(run.announced[t]), 1);
    // Each track goes from level 0 to level 1, so the announced sum is just the value of its first
    // entry.
    EXPECT_FLOAT_EQ(std::get<2>(run.announced[t]), tracks[t].upgradeDatas[0].upgradeValue);
  }
  const FishermanLook& before = run.before;
  const FishermanLook& after = run.sales.back().fisherman;
  EXPECT_NEAR(after.netSize, before.netSize + tracks[0].upgradeDatas[0].upgradeValue, 1e-4f);
  EXPECT_GT(after.netSize, before.netSize);
  EXPECT_NEAR(after.ropeLength, before.ropeLength + tracks[1].upgradeDatas[0].upgradeValue, 1e-4f);
  EXPECT_GT(after.ropeLength, before.ropeLength);
  // The speed value is added like the other two. As the duration must also fall, the first entry
  // of that track has to be negative.
  EXPECT_NEAR(after.throwDuration, before.throwDuration + tracks[2].upgradeDatas[0].upgradeValue, 1e-4f);
  EXPECT_LT(after.throwDuration, before.throwDuration) << "the speed track shortens the flight";

  const nlohmann::json stored = prefs();
  EXPECT_EQ(stored["NET_UPGRADE"], 1);
  EXPECT_EQ(stored["ROPE_UPGRADE"], 1);
  EXPECT_EQ(stored["SPEED_UPGRADE"], 1);
  EXPECT_EQ(stored["Money_Amount"], money);
}

// Levels already in the save must reach the fisherman without any purchase. SPEED_UPGRADE is not
// stored, so the throw duration is expected to keep its initial value.
TEST_F(UpgradeScenarioTest, TheNextRunGivesTheFishermanTheStoredLevels) {
  ASSERT_TRUE(scenario::storeInt(saveDir(), "Level_UI_No", 3));
  ASSERT_TRUE(scenario::storeInt(saveDir(), "NET_UPGRADE", 2));
  ASSERT_TRUE(scenario::storeInt(saveDir(), "ROPE_UPGRADE", 3));
  const UpgradeRun run = play(R"({"t":1.5,"tap":"PlayButton"}
)");
  EXPECT_TRUE(run.sales.empty());
  EXPECT_TRUE(run.announced.empty()) << "a restore is announced without effects";

  sc::AssetDatabase assets;
  assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
  const auto initial = Brindle::Data::InitialPlayerDataScriptableObject::Load(assets);
  // A level is worth the sum of all entries below it: net level 2 adds entries 0 and 1, rope level
  // 3 adds entries 0 to 2.
  const auto sumOf = [&assets](std::string_view track, int levels) {
    const UpgradeScriptableObject data = UpgradeScriptableObject::Load(assets, track);
    float sum = 0.0f;
    for (int i = 0; i < levels; ++i) sum += data.upgradeDatas[static_cast<std::size_t>(i)].upgradeValue;
    return sum;
  };
  ASSERT_TRUE(run.atStart.has_value()) << "the play button did not start the level";
  EXPECT_NEAR(run.atStart->netSize, initial.initialNetSize + sumOf("NetUpgrades", 2), 1e-4f);
  EXPECT_NEAR(run.atStart->ropeLength, initial.initialRopeLength + sumOf("RopeUpgrades", 3), 1e-4f);
  EXPECT_NEAR(run.atStart->throwDuration, initial.initialThrowDuration, 1e-4f);
}

}  // namespace
