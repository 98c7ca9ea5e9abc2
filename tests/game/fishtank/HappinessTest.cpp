// Tank happiness: the level read from the saved empty moment, its gains, the developer keys, the
// clock moved either way, and which bonuses a level unlocks.

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "fishtank/FishTankDecorationData.h"
#include "fishtank/HappinessController.h"
#include "fishtank/HappinessData.h"
#include "fishtank/HappyBonusManager.h"
#include "fishtank/PetFishAction.h"
#include "fishtank/RecyclerBonusConfigData.h"
#include "fishtank/SlowMotionBonusConfigData.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace happiness_test {

using namespace std::chrono;
using Kestrel::FishTank::FishTankBonusConfigData;
using Kestrel::FishTank::HappinessController;
using Kestrel::FishTank::HappyBonusManager;

// Ten hours from full to empty: 36,000 seconds, 360 to the percent.
constexpr int kHours = 10;
const sys_days kToday = sys_days{year{2026} / December / 31};

class HappinessFixture : public sc::test::FreshStaticState {
 protected:
  HappinessFixture() : binding(world, assets) {
    // The clock is fixed at noon, so every stored moment and level below can be worked out by
    // hand.
    setClock(kToday + hours{12});
    sc::GameObject& holder = world.createObject("HappinessController");
    controller = &holder.addComponent<HappinessController>();
    controller->m_HoursToEmptyBar = kHours;
    for (int i = 0; i < 4; ++i) bonuses.push_back(std::make_shared<FishTankBonusConfigData>());
    bonusManager = &holder.addComponent<HappyBonusManager>();
    bonusManager->m_Bonuses = bonuses;
    // Collects each level the controller announces, in order, for the tests that check what
    // listeners are told.
    controller->OnHappinessValueChanged.subscribe([this](int level) { told.push_back(level); });
  }
  // The body runs before any member is destroyed, so the world shuts down while the binding and
  // the bonuses still exist.
  ~HappinessFixture() override { world.shutdown(); }

  void setClock(sys_seconds utc) { world.clock().setFixedStart(utc, hours{0}); }
  // Moves on from the current reading, cut to whole seconds, so repeated calls add up.
  void later(seconds by) { setClock(floor<seconds>(world.clock().nowUtc()) + by); }
  void storeText(const char* text) { Brindle::Gameplay::Runtime::store().setText("HappinessLevelKey", text); }

  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding;
  HappinessController* controller = nullptr;
  HappyBonusManager* bonusManager = nullptr;
  std::vector<std::shared_ptr<FishTankBonusConfigData>> bonuses;
  std::vector<int> told;
};

TEST_F(HappinessFixture, AFullBarReadThirtyPercentOfTheDrainLaterStandsAtSixtyNine) {
  controller->HappinessLevel(99);
  // What is stored is the moment the bar runs empty, not the level: 99 percent of 36,000 s is
  // 35,640 s, or 9 h 54 min after noon.
  EXPECT_EQ(Brindle::Gameplay::Runtime::store().getText("HappinessLevelKey"), "12/31/2026 21:54:00");
  // Three hours later 24,840 s are left, and at 360 s to the percent that is 69.
  later(seconds{static_cast<int>(0.3 * kHours * 3600)});
  EXPECT_EQ(controller->HappinessLevel(), 69);
  // Reading the level also refreshes the public field.
  EXPECT_EQ(controller->m_HappinessLevel, 69);
}

TEST_F(HappinessFixture, TheStoredMomentReadsAsTheLevelItLeaves) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    int level;
  };
  // Noon on the fixture's day; a bar of 36,000 seconds.
  const Case cases[] = {
      {nullptr, 10},                     // never saved: one hour before empty
      {"not a date", 0},                 // unreadable: now, an empty bar
      {"12/31/2026 12:03:00", 0},        // 180 s left: exactly half a percent rounds to even, 0
      {"12/31/2026 12:09:00", 2},        // 540 s: 1.5 rounds to 2
      {"12/31/2026 12:15:00", 2},        // 900 s: 2.5 rounds to 2
      {"12/31/2026 17:00:00", 50},       //
      {"12/31/2026 11:00:00", 0},        // already empty
      {"12/31/2026 22:00:00", 99},       // a full 100 reads as 99
      {"01/01/1900 00:00:00", 0},        // long past: no overflow
      {"12/31/9999 23:59:59", 99},       // far ahead
  };
  // The level is the time left over 36,000 s in percent, rounded and held within 0 to 99: 17:00
  // leaves 18,000 s, so 50. The row with nothing stored has to come first, because the later rows
  // write the key and nothing clears it between them.
  for (const Case& c : cases) {
    if (c.stored) storeText(c.stored);
    EXPECT_EQ(controller->HappinessLevel(), c.level) << (c.stored ? c.stored : "(nothing stored)");
  }
}

TEST_F(HappinessFixture, WritingClampsToTheBarAndTellsTheNewLevel) {
  controller->HappinessLevel(150);
  EXPECT_EQ(controller->HappinessLevel(), 99);
  controller->HappinessLevel(-5);
  EXPECT_EQ(controller->HappinessLevel(), 0);
  controller->HappinessLevel(37);
  EXPECT_EQ(controller->HappinessLevel(), 37);
  // Listeners hear the clamped level, 99 and 0, and not the 150 and -5 that were passed in.
  EXPECT_EQ(told, (std::vector<int>{99, 0, 37}));
}

TEST_F(HappinessFixture, GainsAddUpToAFullBarAndNoFurther) {
  controller->HappinessLevel(50);
  // A super food carries 50 past the top, and the sum stops at 99.
  controller->AddHappiness(controller->m_HappinessPerSuperFood);
  EXPECT_EQ(controller->HappinessLevel(), 99);

  controller->HappinessLevel(10);
  // An ordinary food is worth 20: 10 becomes 30.
  controller->AddHappiness(controller->m_HappinessPerFood);
  EXPECT_EQ(controller->HappinessLevel(), 30);

  Kestrel::FishTank::FishTankDecorationData bought;
  // The controller listens for the purchase itself, which is worth 25: 30 becomes 55.
  Kestrel::FishTank::FishTankDecorationData::OnDecorationPurchased.raise(bought);
  EXPECT_EQ(controller->HappinessLevel(), 55);

  // The first pet of a level leaves one to go and adds 3; the second leaves none and adds nothing.
  Kestrel::FishTank::PetFishAction::OnPetCompleted.raise(1);
  EXPECT_EQ(controller->HappinessLevel(), 58);
  Kestrel::FishTank::PetFishAction::OnPetCompleted.raise(0);
  EXPECT_EQ(controller->HappinessLevel(), 58);
  EXPECT_EQ(told.back(), 58);
}

TEST_F(HappinessFixture, TheDeveloperKeysAddAndTakeTwenty) {
  controller->HappinessLevel(50);
  world.input().queueKeyDown(sc::Key::H);
  // Key presses are read during a world step, so the level changes here and not when the key is
  // queued.
  world.step(1.0f / 60.0f);
  EXPECT_EQ(controller->HappinessLevel(), 70);
  world.input().queueKeyUp(sc::Key::H);
  world.input().queueKeyDown(sc::Key::G);
  world.step(1.0f / 60.0f);
  // G takes 20 once, on the frame it goes down. If a held key repeated, the level would be 30
  // here.
  world.step(1.0f / 60.0f);  // held, not pressed again
  EXPECT_EQ(controller->HappinessLevel(), 50);
}

TEST_F(HappinessFixture, AClockSetBackADayNeverEmptiesTheBar) {
  controller->HappinessLevel(50);
  const sys_seconds rightNow = floor<seconds>(world.clock().nowUtc());
  setClock(rightNow - days{1});
  // The bar runs empty at 17:00 on the 31st. Seen from noon on the 30th that is 29 hours away,
  // more than the ten a full bar lasts, so it reads as 99.
  EXPECT_EQ(controller->HappinessLevel(), 99);
  // Fed while the clock is wrong: once it is right again the bar is where it was, not empty.
  controller->AddHappiness(controller->m_HappinessPerFood);
  setClock(rightNow);
  // Food given to a bar that already reads full must leave the stored moment alone. Writing 99
  // from the wrong clock would store 21:54 on the 30th, which is past once the clock is right, and
  // the bar would be empty.
  EXPECT_EQ(controller->HappinessLevel(), 50);
}

TEST_F(HappinessFixture, AClockAYearAheadDrainsToEmptyAndNoFurther) {
  controller->HappinessLevel(50);
  const sys_seconds rightNow = floor<seconds>(world.clock().nowUtc());
  setClock(rightNow + days{365});
  EXPECT_EQ(controller->HappinessLevel(), 0);
  controller->AddHappiness(controller->m_HappinessPerFood);
  // The gain counts from the present and not from the moment a year ago: 0 + 20. Adding 20 percent
  // to the old moment would still read as empty.
  EXPECT_EQ(controller->HappinessLevel(), 20);
}

TEST_F(HappinessFixture, FourBonusesOpenAtAQuarterOfTheBarEach) {
  // With four bonuses, the one at index i opens at i times 25: 0, 25, 50 and 75. At 49 the first
  // two are open, and 50 itself already opens the third.
  controller->HappinessLevel(49);
  EXPECT_TRUE(bonusManager->IsBonusUnlocked(*bonuses[0]));
  EXPECT_TRUE(bonusManager->IsBonusUnlocked(*bonuses[1]));
  EXPECT_FALSE(bonusManager->IsBonusUnlocked(*bonuses[2]));
  EXPECT_FALSE(bonusManager->IsBonusUnlocked(*bonuses[3]));
  controller->HappinessLevel(50);
  EXPECT_TRUE(bonusManager->IsBonusUnlocked(*bonuses[2]));
  EXPECT_FALSE(bonusManager->IsBonusUnlocked(*bonuses[3]));
  controller->HappinessLevel(0);
  EXPECT_TRUE(bonusManager->IsBonusUnlocked(*bonuses[0]));
  EXPECT_FALSE(bonusManager->IsBonusUnlocked(*bonuses[1]));

  // It has the same default contents as the listed four, so the lookup has to go by object and
  // refuse this one even at a full bar.
  const FishTankBonusConfigData notListed;
  controller->HappinessLevel(99);
  EXPECT_FALSE(bonusManager->IsBonusUnlocked(notListed));
  bonusManager->m_Bonuses.clear();
  EXPECT_FALSE(bonusManager->IsBonusUnlocked(*bonuses[0]));
}

TEST(HappinessDataTest, TheRepositoryListsItsBonusesInTheOrderTheyUnlock) {
  sc::AssetDatabase assets;
  assets.load(SHOALCAST_SOURCE_DIR "/assets");
  std::vector<sc::AssetProblem> problems;
  const Kestrel::FishTank::HappinessData data = Kestrel::FishTank::HappinessData::Load(assets, problems);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front().describe();
  EXPECT_GT(data.HoursToEmptyBar, 0);
  // Asserted rather than expected, because the lines below index into the list.
  ASSERT_EQ(data.Bonuses.size(), 4u);
  // The position in the list sets the level at which a bonus opens, so the kinds are checked by
  // index: slow motion second, the recycler third.
  const auto slowMotion = std::dynamic_pointer_cast<Kestrel::FishTank::SlowMotionBonusConfigData>(data.Bonuses[1]);
  ASSERT_TRUE(slowMotion);
  EXPECT_FLOAT_EQ(slowMotion->TimeMultiplier, 0.33f);
  EXPECT_TRUE(std::dynamic_pointer_cast<Kestrel::FishTank::RecyclerBonusConfigData>(data.Bonuses[2]));
}

TEST(HappinessDataTest, ABadBonusOrAnEmptyDrainIsReportedAndReadSafely) {
  sc::test::TempDirectory folder;
  folder.write("config/Happiness.json", R"({"hoursToEmptyBar": 0, "bonuses": ["Bonus_Missing", "Bonus_Odd"]})");
  folder.write("bonuses/Bonus_Odd.json", R"({"kind": "Teleport"})");
  sc::AssetDatabase assets;
  assets.load(folder.path());
  std::vector<sc::AssetProblem> problems;
  const Kestrel::FishTank::HappinessData data = Kestrel::FishTank::HappinessData::Load(assets, problems);
  // A drain of zero hours is raised to 1, which keeps a later division by the bar's length away
  // from zero.
  EXPECT_EQ(data.HoursToEmptyBar, 1);
  EXPECT_TRUE(data.Bonuses.empty());
  // Three faults, three problems: the zero drain, the bonus without a file and the unknown kind.
  // The two bad bonuses are dropped and leave no null entries in the list.
  EXPECT_EQ(problems.size(), 3u);
}

}  // namespace happiness_test
