// The money counter against a bare world bound to the game's runtime: clamped, stored writes, the
// punch of the number, flying coins that add money when they land, and the multiplier relay.

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/CoinMultiplierController.h"
#include "goals/StatusMoneyController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

using Brindle::Data::PrefsKeys::MoneyAmount;
using Brindle::Gameplay::CoinMultiplierController;
using Brindle::Gameplay::GameController;
using Brindle::UI::StatusMoneyController;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMax = StatusMoneyController::kMaxMoney;

// Each test gets its own world, and the two lists and the punch counter record what the static
// events announced. A test creates its counter itself with createCounter, because some have to put
// a balance in the store first.
class MoneyCounterTest : public ::testing::Test {
 protected:
  MoneyCounterTest() {
    // The coin is only a named object with an image, placed under whatever parent the counter
    // passes. The name is what createCounter hands over by default and what flyingCoins counts by.
    world.templates().add("FlyingCoin", [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::GameObject& coin = w.createObject("FlyingCoin", parent);
      coin.addComponent<sc::Image>();
      return coin;
    });
    // Both subscriptions are made before any counter exists, so the announcement made while a
    // counter is being created is recorded too.
    connections.emplace_back(StatusMoneyController::OnMoneyChanged.subscribe([this](int v) { changes.push_back(v); }));
    connections.emplace_back(GameController::OnUIPunchScale.subscribe([this] { ++punches; }));
  }
  ~MoneyCounterTest() override {
    // The handlers capture this fixture, so they are dropped before the shutdown can raise
    // anything. The world is shut down here, in the body, while the binding and the assets are
    // still alive.
    connections.clear();
    world.shutdown();
  }

  // Builds Header > Money > Icon and Number, with the counter on Money. The references are filled
  // in after addComponent but before the construction scope ends, and the counter starts up with
  // all of them set: callers find the number already written when this returns. A template name
  // that was never registered gives a counter without flying coins.
  StatusMoneyController& createCounter(const char* coinTemplate = "FlyingCoin") {
    sc::ConstructionScope scope(world);
    header = &world.createObject("Header");
    sc::GameObject& root = world.createObject("Money", &header->transform());
    root.transform().setPosition({0.0f, 5.0f, 0.0f});
    sc::GameObject& icon = world.createObject("Icon", &root.transform());
    icon.transform().setPosition({2.0f, 5.0f, 0.0f});
    sc::Text& number = world.createObject("Number", &root.transform()).addComponent<sc::Text>();
    StatusMoneyController& counter = root.addComponent<StatusMoneyController>();
    counter.flyingCoinTemplate = coinTemplate;
    counter.moneyStatusImage = icon.addComponent<sc::Image>();
    counter.moneyAmountText = number;
    text = &number;
    return counter;
  }

  // The step count rounds up to whole frames, so at least the given time passes, and rounding in
  // the float sum can add one frame more.
  void runSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) world.step(kFrame);
  }

  // Coins are looked for directly under the header, the parent of the counter's object. One that
  // has landed may still be listed while its destruction is pending, so those are left out. Needs
  // createCounter first, since header is null until then.
  int flyingCoins() const {
    const auto& children = header->transform().children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](sc::Transform* c) {
      return c->gameObject().name() == "FlyingCoin" && !c->gameObject().isDestroyPending();
    }));
  }

  sc::KeyValueStore& store() { return Brindle::Gameplay::Runtime::store(); }

  // The binding is built from the world and the assets, so it is declared after both and is
  // destroyed before them.
  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  std::vector<sc::ScopedConnection> connections;
  sc::GameObject* header = nullptr;
  sc::Text* text = nullptr;
  std::vector<int> changes;
  int punches = 0;
};

// The fallback of -1 tells a stored zero from a key that is absent. Creation announces the
// starting balance exactly once, even when it is zero.
TEST_F(MoneyCounterTest, AFreshInstallStartsAtZeroAndStoresIt) {
  ASSERT_FALSE(store().hasKey(MoneyAmount));
  StatusMoneyController& counter = createCounter();
  EXPECT_EQ(counter.MoneyAmount(), 0);
  EXPECT_TRUE(store().hasKey(MoneyAmount));
  EXPECT_EQ(store().getInt(MoneyAmount, -1), 0);
  EXPECT_EQ(text->text(), "0");
  EXPECT_EQ(changes, std::vector<int>{0});
}

// The store is filled before the counter is created, because that is when the balance is read.
TEST_F(MoneyCounterTest, TheStoredBalanceIsReadBackAtCreation) {
  store().setInt(MoneyAmount, 1234);
  StatusMoneyController& counter = createCounter();
  EXPECT_EQ(counter.MoneyAmount(), 1234);
  EXPECT_EQ(text->text(), "1234");
  EXPECT_EQ(changes, std::vector<int>{1234});
}

// The balance, the store and the text hold the clamped value, but the event carries the raw one:
// writing -5 leaves 0 everywhere while listeners receive -5. A listener that needs the balance has
// to ask the counter for it.
TEST_F(MoneyCounterTest, WritesAreClampedStoredShownAndAnnouncedWithTheWrittenValue) {
  struct Case {
    int written;
    int balance;
  };
  // INT_MIN follows -5, so the balance is 0 before and after that write, and the write is still
  // announced.
  const Case cases[] = {{250, 250}, {-5, 0}, {INT_MIN, 0}, {kMax, kMax}, {0, 0}};
  StatusMoneyController& counter = createCounter();
  for (const Case& c : cases) {
    changes.clear();
    counter.MoneyAmount(c.written);
    EXPECT_EQ(counter.MoneyAmount(), c.balance) << c.written;
    EXPECT_EQ(store().getInt(MoneyAmount, -1), c.balance) << c.written;
    EXPECT_EQ(text->text(), std::to_string(c.balance)) << c.written;
    EXPECT_EQ(changes, std::vector<int>{c.written});
  }
}

// AddedBalance is static and needs no world. The first sum would be 15 over the limit and is held
// at kMax, 10 - 25 would be -15 and is held at 0, and 100 + 30 passes through unchanged.
TEST_F(MoneyCounterTest, AddingHoldsAtTheLimitsInsteadOfWrapping) {
  EXPECT_EQ(StatusMoneyController::AddedBalance(kMax - 10, 25), kMax);
  EXPECT_EQ(StatusMoneyController::AddedBalance(kMax, kMax), kMax);
  EXPECT_EQ(StatusMoneyController::AddedBalance(10, -25), 0);
  EXPECT_EQ(StatusMoneyController::AddedBalance(100, 30), 130);
}

TEST_F(MoneyCounterTest, TheNumberPunchesAndSettlesBackToItsSize) {
  StatusMoneyController& counter = createCounter();
  // Anything that creation set moving gets 1.5 s to finish, so the scale measured below comes from
  // the write of 40.
  runSeconds(1.5f);
  counter.MoneyAmount(40);
  float largest = 0.0f;
  // The punch is sampled every 10 ms for 50 ms and the largest scale kept, so the check does not
  // depend on the exact frame of the peak.
  for (int i = 0; i < 5; ++i) {
    world.step(0.01f);
    largest = std::max(largest, text->transform().localScale().x);
  }
  EXPECT_GT(largest, 1.01f);
  runSeconds(1.2f);
  EXPECT_NEAR(text->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(text->transform().localScale().y, 1.0f, 1e-4f);
}

// Each coin has to add to the balance as it stands on landing. Had both worked from the 100 they
// saw at launch, the later one would overwrite the other and leave 130 or 112 instead of 142.
TEST_F(MoneyCounterTest, TwoCoinsLandingTogetherBothAddTheirAmounts) {
  StatusMoneyController& counter = createCounter();
  counter.MoneyAmount(100);
  StatusMoneyController::OnVisualizeMoney.raise({-3.0f, 0.0f, 0.0f}, 30);
  StatusMoneyController::OnVisualizeMoney.raise({3.0f, 0.0f, 0.0f}, 12);
  ASSERT_EQ(flyingCoins(), 2);
  // The newest coin is the header's last child and starts at the position given with the request.
  EXPECT_EQ(header->transform().children().back()->position(), sc::Vec3(3.0f, 0.0f, 0.0f));
  // After a quarter of a second both coins are still flying, so neither the money nor the punch
  // has come. By 0.6 s both have landed, with one punch for each.
  runSeconds(0.25f);
  EXPECT_EQ(counter.MoneyAmount(), 100);
  EXPECT_EQ(punches, 0);
  runSeconds(0.35f);
  EXPECT_EQ(counter.MoneyAmount(), 142);
  EXPECT_EQ(store().getInt(MoneyAmount), 142);
  EXPECT_EQ(punches, 2);
  EXPECT_EQ(flyingCoins(), 0);
}

// The coin brings 25 where only 10 fit, so the balance stops at kMax and the other 15 are lost.
TEST_F(MoneyCounterTest, ACoinNearTheLimitFillsTheBalanceToTheTop) {
  store().setInt(MoneyAmount, kMax - 10);
  StatusMoneyController& counter = createCounter();
  StatusMoneyController::OnVisualizeMoney.raise({0.0f, 0.0f, 0.0f}, 25);
  runSeconds(0.6f);
  EXPECT_EQ(counter.MoneyAmount(), kMax);
  EXPECT_EQ(store().getInt(MoneyAmount), kMax);
}

// No frame is stepped between the request and the checks, so the money and the punch have to come
// from within the raise itself.
TEST_F(MoneyCounterTest, WithoutACoinTemplateTheMoneyIsAddedAtOnce) {
  StatusMoneyController& counter = createCounter("NoSuchCoin");
  // The capture starts after the counter is built and before the request, so it holds what the
  // request logs.
  sc::log::Capture log;
  StatusMoneyController::OnVisualizeMoney.raise({0.0f, 0.0f, 0.0f}, 7);
  EXPECT_EQ(counter.MoneyAmount(), 7);
  EXPECT_EQ(punches, 1);
  const auto& lines = log.lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("flying coin template \"NoSuchCoin\" is missing") != std::string::npos;
  }));
}

// The event is static and outlives the counter, so a connection left behind would still be called.
// The balance stays at 5 rather than 14, even after the time a coin needs to land.
TEST_F(MoneyCounterTest, ADestroyedCounterNoLongerHearsCoinRequests) {
  StatusMoneyController& counter = createCounter();
  counter.MoneyAmount(5);
  world.destroy(counter.gameObject());
  // One frame lets the requested destruction take place before the next coin is asked for.
  world.step(kFrame);
  changes.clear();
  StatusMoneyController::OnVisualizeMoney.raise({0.0f, 0.0f, 0.0f}, 9);
  runSeconds(0.6f);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(store().getInt(MoneyAmount), 5);
}

// The relay works without a world or a bound runtime. The scoped connection ends with the test,
// before the list its handler writes to goes away.
TEST(CoinMultiplierTest, TheSelectedMultiplierIsRelayed) {
  std::vector<int> relayed;
  sc::ScopedConnection c = CoinMultiplierController::OnMultiplyChanged.subscribe([&](int v) { relayed.push_back(v); });
  CoinMultiplierController controller;
  controller.ListenMultiplySelected(3);
  controller.ListenMultiplySelected(5);
  EXPECT_EQ(relayed, (std::vector<int>{3, 5}));
}

}  // namespace
