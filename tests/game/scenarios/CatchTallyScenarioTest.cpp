// The tally of a pull in the real game scene: a scripted throw lands on catchables placed under
// the net, and the clock of the game says when each coin paid, when the barrel's video was asked
// for and when the win check ran (on level number 1 a met set of targets completes the level at
// the win check itself).

#include "app/GameApp.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/TrajectoryPredictor.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "flock/TargetSphereController.h"
#include "goals/StatusMoneyController.h"
#include "goals/TargetAmountControllerHUB.h"
#include "goals/TargetsAmountController.h"
#include "scenes/SceneList.h"
#include "services/PylonHandler.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"
#include "variants/CatchBucket.h"
#include "variants/IdleArcadeTally.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::Gameplay::TargetSource;
using Brindle::UI::StatusMoneyController;
using Brindle::UI::TargetsAmountController;

using scenario::kThrowAndPull;

// One frame of the headless loop, and a little more for a tween that ends mid-frame.
constexpr double kFrameSlack = 1.0 / 60.0 + 1e-3;

// One write to the money counter after the pull, stored as the difference from the balance before
// it.
struct Payment {
  double secondsAfterPull;
  int amount;
};

// What the handlers saw during one run. An empty optional means that the moment never came, and
// placedObjectsLeft starts as true so that a run without a completed level cannot pass for one
// that cleared the catch away.
struct TallyRun {
  std::vector<std::string> held;
  std::optional<double> pullTime;
  std::optional<double> winCheckAfterPull;
  std::vector<Payment> payments;
  std::vector<std::string> rewardedPlacements;
  int rareMoments = 0;
  bool placedObjectsLeft = true;
};

TargetSource iconedTarget(const std::string& name, int amount) {
  TargetSource source;
  source.name = name;
  source.targetAmount = amount;
  source.fishOfThisKind = 20;
  source.icon = "Icon_" + name;
  return source;
}

class CatchTallyScenarioTest : public sc::test::FreshStaticState {
 protected:
  // Plays level number 1 with the given targets and the given catchables under the net.
  TallyRun play(std::vector<TargetSource> targets, std::vector<std::string> underTheNet, int netLevel = 0) {
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = 16.0;
    options.saveDir = (folder.path() / "save").string();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    options.scriptFile = folder.write("script.jsonl", kThrowAndPull);

    TallyRun run;
    {
      std::vector<sc::ScopedConnection> connections;
      std::vector<sc::Ref<sc::GameObject>> placed;
      std::optional<int> balance;
      sc::GameApp app(options, [&](sc::World& world) {
        registerScenes(world);
        connections.emplace_back(GameController::OnLevelStarted.subscribe([this, targets, &world = world] {
          PlayerController::Instance()->BuildTargets(targets);
          // Without targets of its own the level's one target is met already: the first pull wins.
          if (targets.empty()) {
            PlayerController::Instance()->BuildTargets({iconedTarget("Cod", 1)});
            PlayerController::Instance()->CatchedFishes()["Cod"] = 1;
          }
          if (atLevelStart) atLevelStart(world);
        }));
        connections.emplace_back(PlayerController::OnNetThrown.subscribe([&, &world = world] {
          // The net's level decides what it holds when it lands.
          PlayerController::Instance()->currentNetUpgradeLevel = netLevel;
          const auto& hit = PlayerController::Instance()->trajectoryPredictor->hit();
          if (!hit) return;
          float side = -0.3f;
          for (const std::string& name : underTheNet) {
            if (sc::GameObject* object =
                    world.instantiate(name, hit->point + sc::Vec3(side, -1.0f, 0.3f), sc::identityRotation()))
              placed.emplace_back(*object);
            side += 0.3f;
          }
        }));
        connections.emplace_back(GameController::OnNetEnteredWater.subscribe([&run] {
          for (const auto& held : PlayerController::Instance()->CurrentNet()->CatchedSphereControllers())
            if (held) run.held.push_back(held->gameObject().name());
        }));
        connections.emplace_back(GameController::OnNetPulledFrowWater.subscribe([&, &world = world] {
          if (!run.pullTime) run.pullTime = world.time().time;
          if (auto* counter = world.findObjectOfType<StatusMoneyController>(true)) balance = counter->MoneyAmount();
        }));
        connections.emplace_back(StatusMoneyController::OnMoneyChanged.subscribe([&, &world = world](int written) {
          if (!run.pullTime || !balance) return;
          run.payments.push_back({world.time().time - *run.pullTime, written - *balance});
          balance = written;
        }));
        connections.emplace_back(GameController::OnLevelComplete.subscribe([&, &world = world] {
          if (run.pullTime && !run.winCheckAfterPull) run.winCheckAfterPull = world.time().time - *run.pullTime;
          run.placedObjectsLeft = std::any_of(placed.begin(), placed.end(), [](const auto& ref) {
            return ref && !ref->isDestroyPending();
          });
        }));
        connections.emplace_back(Kestrel::Distribution::PylonHandler::OnRewardedRequested.subscribe(
            [&run](const std::function<void(bool)>&, const std::string& placement) {
              run.rewardedPlacements.push_back(placement);
            }));
        connections.emplace_back(TargetsAmountController::OnRareFishCaught.subscribe([&run] { ++run.rareMoments; }));
      });
      EXPECT_EQ(app.run(), 0);
    }
    return run;
  }

  sc::test::TempDirectory folder;
  // Runs once the level has started and the fisherman has the test's targets.
  std::function<void(sc::World&)> atLevelStart;
};

// Where the coin of the catch's item b lands: it leaves after d*b + d*N (+ the rare moment's wait
// once a rare fish came at or before it) and flies for one second.
std::vector<double> coinLandings(const std::vector<std::string>& held, const std::string& rare = "") {
  // For three plain fish the coins land at 1.3, 1.4 and 1.5 s after the pull. With the rare fish
  // second they land at 1.3, 2.98 and 3.08 s: its own coin waits too, and the wait is added once,
  // however many rare fish follow.
  std::vector<double> landings;
  const double n = static_cast<double>(held.size());
  bool rareSeen = false;
  for (std::size_t b = 0; b < held.size(); ++b) {
    rareSeen = rareSeen || held[b] == rare;
    landings.push_back(0.1 * static_cast<double>(b) + 0.1 * n + (rareSeen ? 1.58 : 0.0) + 1.0);
  }
  return landings;
}

void expectPayments(const TallyRun& run, const std::vector<double>& landings, const std::vector<int>& prices) {
  // The sizes must match before the loop indexes the payments. The prices are not checked, so
  // callers pass one for each landing, in the order the net holds the items.
  ASSERT_EQ(run.payments.size(), landings.size());
  for (std::size_t i = 0; i < landings.size(); ++i) {
    EXPECT_NEAR(run.payments[i].secondsAfterPull, landings[i], kFrameSlack) << "coin " << i;
    EXPECT_EQ(run.payments[i].amount, prices[i]) << "coin " << i;
  }
}

TEST_F(CatchTallyScenarioTest, ThreeFishPayTheirPriceAsTheirCoinsLandAndTheWinCheckFollowsOneSecondAfterThePull) {
  const TallyRun run = play({iconedTarget("Anchovy", 3)}, {"Anchovy", "Anchovy", "Anchovy"});
  ASSERT_EQ(run.held.size(), 3u);
  ASSERT_TRUE(run.winCheckAfterPull);
  EXPECT_NEAR(*run.winCheckAfterPull, 1.0, kFrameSlack);
  expectPayments(run, coinLandings(run.held), {5, 5, 5});
  EXPECT_EQ(run.rareMoments, 0);
  EXPECT_TRUE(run.rewardedPlacements.empty());
}

TEST_F(CatchTallyScenarioTest, ARareFishHasItsMomentAndHoldsBackTheCoinsAfterItAndTheWinCheck) {
  // The anchovies' target of nothing is met by any catch, so the rare fish's cell is the last.
  const TallyRun run = play({iconedTarget("Salmon", 1), iconedTarget("Anchovy", 0)}, {"Salmon", "Anchovy", "Anchovy"}, 1);
  ASSERT_EQ(run.held.size(), 3u);
  EXPECT_EQ(run.rareMoments, 1);
  ASSERT_TRUE(run.winCheckAfterPull);
  EXPECT_NEAR(*run.winCheckAfterPull, 1.0 + 1.58, kFrameSlack);
  std::vector<int> prices;
  for (const std::string& name : run.held) prices.push_back(name == "Salmon" ? 24 : 5);
  expectPayments(run, coinLandings(run.held, "Salmon"), prices);
}

// With no targets the set counts as met, so the level completes at the win check and its time can
// be read. Two barrels must still lead to a single video request, which is why the whole list of
// placements is compared.
TEST_F(CatchTallyScenarioTest, BarrelsAloneAreTakenAwayAskForOneEnergyVideoAndPayNothing) {
  for (const std::vector<std::string>& barrels :
       {std::vector<std::string>{"EnergyBarrel"}, std::vector<std::string>{"EnergyBarrel", "EnergyBarrel"}}) {
    const TallyRun run = play({}, barrels);
    ASSERT_EQ(run.held, barrels);
    EXPECT_EQ(run.rewardedPlacements, std::vector<std::string>{"Energy barrel"}) << barrels.size() << " barrels";
    EXPECT_FALSE(run.placedObjectsLeft);
    ASSERT_TRUE(run.winCheckAfterPull);
    EXPECT_NEAR(*run.winCheckAfterPull, 0.4, kFrameSlack) << "as for an empty catch";
    EXPECT_TRUE(run.payments.empty());
  }
}

// The yard's bucket as the tally sees it.
class TestBucket : public sc::Behaviour, public Brindle::Gameplay::CatchBucket {
 public:
  // At zero the bucket refuses every fish, so a test has to set a capacity first.
  int capacity = 0;
  std::vector<std::pair<std::string, int>> fishes;
  int* offeredOut = nullptr;  // how many fish were offered, told as the scene goes

  int MaxCapacity() const override { return capacity; }
  int GetFishesCount() const override { return static_cast<int>(fishes.size()); }
  bool TryAddFish(const std::string& name, int price) override {
    // Counted before the check for room, so that a refused fish would also show up as offered.
    if (offeredOut) ++*offeredOut;
    if (GetFishesCount() >= capacity) return false;
    fishes.emplace_back(name, price);
    return true;
  }
};

TEST_F(CatchTallyScenarioTest, InTheIdleArcadeAFishWithoutRoomInTheBucketIsNeitherShownNorStoredNorPaid) {
  std::vector<std::pair<std::string, int>> stored;
  std::vector<int> cellCounts;
  int exits = 0;
  int offered = 0;
  atLevelStart = [&](sc::World& world) {
    TestBucket& bucket = world.createObject("Bucket").addComponent<TestBucket>();
    bucket.capacity = 2;
    bucket.fishes = {{"Sardine", 5}};
    bucket.offeredOut = &offered;
    auto* hub = world.findObjectOfType<Brindle::UI::TargetAmountControllerHUB>(true);
    auto& tally = hub->gameObject().addComponent<Brindle::IdleArcade::IdleArcadeTally>();
    hub->variantTally = tally;
    tally.bucket = bucket;
    sc::Ref<TestBucket> bucketRef(bucket);
    sc::Ref<TargetsAmountController> panelRef(hub->TargetsAmountController());
    tally.tryExitFromFishing = [&, bucketRef, panelRef] {
      ++exits;
      if (bucketRef) stored = bucketRef->fishes;
      if (panelRef)
        for (const auto& cell : panelRef->currentFishTargetControllers) cellCounts.push_back(cell->CatchedAmount());
    };
  };
  const TallyRun run = play({iconedTarget("Anchovy", 2)}, {"Anchovy", "Anchovy"});
  ASSERT_EQ(run.held.size(), 2u);
  EXPECT_EQ(exits, 1) << "the bucket is full when the first fish lands";
  EXPECT_EQ(stored, (std::vector<std::pair<std::string, int>>{{"Sardine", 5}, {"Anchovy", 5}}));
  EXPECT_EQ(cellCounts, std::vector<int>{1});
  EXPECT_EQ(offered, 1) << "the second fish never reached the bucket";
  EXPECT_TRUE(run.payments.empty()) << "the bucket is sold at a table, not paid on the way";
  ASSERT_TRUE(run.winCheckAfterPull);
  EXPECT_NEAR(*run.winCheckAfterPull, 0.1 * (1 + 3), kFrameSlack);
}

}  // namespace
