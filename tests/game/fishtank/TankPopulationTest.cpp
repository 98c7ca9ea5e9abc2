/*
 * Checks how many fish of each species the tank holds and how that changes when species go in or
 * out or the capacity grows. The first tests run the sharing and the difference between two
 * populations on made-up species, with no world. The scene tests store a capacity, open the tank,
 * tap the interface and compare the fish found swimming. A tap changes the saved choice at once,
 * but the counts are read after the button's animation has ended.
 */
#include "TankSceneFixture.h"

#include "engine/core/Handle.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FTPC_Upgrade.h"
#include "fishtank/FishButtonAnimation.h"
#include "fishtank/FishTank.h"
#include "fishtank/FishTankConfiguration.h"
#include "fishtank/FishTankPopup.h"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace tank_test {
namespace {

using Kestrel::FishTank::FishTankConfiguration;
using Kestrel::FishTank::FishTankPopup;
using Kestrel::FishTank::FTD_WaterCleaner;
using Kestrel::FishTank::FTPC_Upgrade;

// Builds a species in memory with just what sharing needs. maxPerTank acts both as its weight and
// as its upper limit.
std::shared_ptr<FishData> kind(const std::string& name, int maxPerTank) {
  auto fish = std::make_shared<FishData>();
  fish->assetName = name;
  fish->BoidSpawnData.m_MaxPerTank = maxPerTank;
  return fish;
}

std::vector<int> countsOf(const FishTankConfiguration& population) {
  std::vector<int> counts;
  for (const auto& [species, count] : population.Configuration) counts.push_back(count);
  return counts;
}

// A share is the level times the species' weight over the sum of weights: for {10, 30} at level 8,
// 8 * 10 / 40 = 2 and 8 * 30 / 40 = 6. For {2, 10} at level 20 the shares of 3.33 and 16.67 are
// cut to 2 and 10, which leaves room unused.
TEST(TankPopulation, SharesTheCapacityByWeightRoundingHalvesToEvenAndTrimsRoundTheList) {
  struct Case {
    std::vector<int> maxPerTank;
    int level;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{10, 30}, 8, {2, 6}},        // shares 2 and 6: no trimming
      {{5, 5, 5}, 4, {1, 1, 1}},    // 1.33 each: the tank holds three fish
      {{10, 10}, 5, {2, 2}},        // 2.5 rounds to 2
      {{10, 10}, 7, {3, 4}},        // 3.5 rounds to 4, one too many: the first species gives one
      {{2, 10}, 20, {2, 10}},       // never more than a species' most
      {{10, 10, 1}, 3, {1, 1, 1}},  // at least one of each, trimmed from those above one
      {{10, 10}, 1, {1, 1}},        // more species than the level: nothing more can go
      {{}, 8, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::shared_ptr<FishData>> inTank;
    for (std::size_t i = 0; i < c.maxPerTank.size(); ++i) inTank.push_back(kind(fmt::format("S{}", i), c.maxPerTank[i]));
    EXPECT_EQ(countsOf(BoidManager::DesiredPopulation(inTank, c.level)), c.expected) << "level " << c.level;
  }
}

TEST(TankPopulation, ChangeToReachKeepsSpeciesIdentityAndOrder) {
  const auto a = kind("Perch", 5), b = kind("Carp", 5), c = kind("Koi", 5);
  const FishTankConfiguration now{{{a, 2}, {b, 3}}};
  const FishTankConfiguration target{{{b, 5}, {c, 1}}};
  const FishTankConfiguration change = now.ChangesToReach(target);
  // Species of the present population come first, then the newcomers. Perch is missing from the
  // target and loses its 2, Carp goes from 3 to 5, and Koi starts from nothing.
  EXPECT_EQ(change.ToString(), "Perch > -2\nCarp > 2\nKoi > 1\n");
  EXPECT_EQ(FishTankConfiguration{}.ChangesToReach(now).ToString(), "Perch > 2\nCarp > 3\n");
}

class TankPopulationScene : public TankSceneFixture {
 protected:
  // Writes the stored level, so call it before openTank; a tank already open is changed through
  // its FTD_WaterCleaner instead.
  void setCapacity(int level) { Brindle::Gameplay::Runtime::store().setInt(FTD_WaterCleaner::c_UpgradeLevelKey, level); }
  // Limited to 200 frames so that an animation that never ends cannot hang the test. The extra
  // frame lets the tank act on the end of it.
  void waitForAnimation() {
    for (int i = 0; i < 200 && Kestrel::FishTank::FishButtonAnimation::IsAnimationInProgress; ++i) step();
    step();
  }
  // Packs index and generation into one number, index in the upper half. The generation tells a
  // respawned fish from the old one even when it takes over the same slot. The index is widened
  // before the shift, which a 32-bit value could not hold.
  std::set<std::uint64_t> handlesOf(const std::string& name) {
    std::set<std::uint64_t> handles;
    for (const auto& boid : manager().Boids())
      if (boid.get() && boid.get()->FishData()->assetName == name)
        handles.insert(static_cast<std::uint64_t>(boid.get()->handle().index) << 32 | boid.get()->handle().generation);
    return handles;
  }
};

TEST_F(TankPopulationScene, TheTankSwimsEachSpeciesShareOfTheCapacity) {
  species("Perch")->BoidSpawnData.m_MaxPerTank = 10;
  species("Koi")->BoidSpawnData.m_MaxPerTank = 30;
  setCaught("Perch", true);
  setCaught("Koi", true);
  setCaught("Carp", false);  // caught but kept out
  setCapacity(8);
  openTank();
  EXPECT_EQ(population(), (std::map<std::string, int>{{"Koi", 6}, {"Perch", 2}}));
  EXPECT_EQ(manager().NbSpeciesInTank(), 2);
}

TEST_F(TankPopulationScene, TakingASpeciesOutRemovesExactlyItsFishAndTopsUpTheOthers) {
  for (const char* name : {"Perch", "Carp", "Koi"}) {
    species(name)->BoidSpawnData.m_MaxPerTank = 5;
    setCaught(name, true);
  }
  setCapacity(9);
  openTank();
  // Equal weights share 9 as 9 * 5 / 15 = 3 each.
  ASSERT_EQ(population(), (std::map<std::string, int>{{"Carp", 3}, {"Koi", 3}, {"Perch", 3}}));
  // Taken before the tap, to prove afterwards that these very fish are still swimming.
  const auto perch = handlesOf("Perch"), koi = handlesOf("Koi");

  ASSERT_TRUE(tapFish("Carp"));
  EXPECT_FALSE(species("Carp")->SaveInfo().IsInTank);
  waitForAnimation();
  // Shares of 4.5 round to even: one more fish each, none of the old ones replaced.
  EXPECT_EQ(population(), (std::map<std::string, int>{{"Koi", 4}, {"Perch", 4}}));
  for (const auto& [name, before] : {std::pair{"Perch", perch}, std::pair{"Koi", koi}}) {
    const auto after = handlesOf(name);
    for (std::uint64_t handle : before) EXPECT_TRUE(after.count(handle)) << name << " fish was destroyed and respawned";
  }
}

TEST_F(TankPopulationScene, AFullTankOpensTheCapacityPageAndTheSpeciesGoesInOnceItIsRaised) {
  setCaught("Perch", true);
  setCaught("Carp", false);
  // Money for the purchase made further down.
  Brindle::Gameplay::Runtime::store().setInt("Money_Amount", 10000);
  openTank();
  ASSERT_TRUE(tapFish("Carp"));
  FishTankPopup& popup = *FishTankPopup::Instance();
  EXPECT_TRUE(popup.IsShown());
  EXPECT_NE(dynamic_cast<FTPC_Upgrade*>(popup.m_PopupContent.get()), nullptr);
  EXPECT_FALSE(species("Carp")->SaveInfo().IsInTank);
  EXPECT_FALSE(Kestrel::FishTank::FishButtonAnimation::IsAnimationInProgress);

  stepSeconds(0.5f);
  ASSERT_TRUE(tap("TankUpgradeBuyButton"));
  step();
  // One purchase takes the tank from level 1, full with a single species, to level 2.
  EXPECT_EQ(FTD_WaterCleaner::StoredUpgradeLevel(), 2);
  EXPECT_FALSE(popup.IsShown()) << "the page closes once the tank has room";
  EXPECT_TRUE(species("Carp")->SaveInfo().IsInTank);
  waitForAnimation();
  // A capacity of 2 with at least one fish of each species leaves exactly one and one.
  EXPECT_EQ(population(), (std::map<std::string, int>{{"Carp", 1}, {"Perch", 1}}));
}

TEST_F(TankPopulationScene, ClosingTheCapacityPageLeavesTheSpeciesOutEvenWhenTheTankGrowsLater) {
  setCaught("Perch", true);
  setCaught("Carp", false);
  openTank();
  ASSERT_TRUE(tapFish("Carp"));
  stepSeconds(0.5f);
  ASSERT_TRUE(tap("TankPopupCloseButton"));
  FTD_WaterCleaner* capacity = nullptr;
  ASSERT_TRUE(manager().FishTank()->GetDecorationOfType(capacity));
  // Raised directly, not through the page, so a request left over from the closed page would show
  // itself by putting Carp in.
  capacity->UpgradeLevel(2);
  step(3);
  EXPECT_FALSE(species("Carp")->SaveInfo().IsInTank);
  // Perch is alone and takes both places.
  EXPECT_EQ(population(), (std::map<std::string, int>{{"Perch", 2}}));

  // With room made first, the same tap puts it in.
  ASSERT_TRUE(tapFish("Carp"));
  EXPECT_TRUE(species("Carp")->SaveInfo().IsInTank);
}

}  // namespace
}  // namespace tank_test
