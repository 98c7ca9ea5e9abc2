/*
 * Drives the fisherman's energy through static game events and direct calls, then reads back the
 * energy and the announcements the fixture recorded. Amounts build on the fixture's base of 10,
 * and an announcement pairs the bar's filled share with an animation flag. Tests that loop over
 * cases keep one world, so they zero the counters and make a new fisherman for each case.
 */
#include "tests/game/fisherman/FishermanFixture.h"

namespace fisher_test {
namespace {

class EnergyTest : public FishermanFixture {};

TEST_F(EnergyTest, LevelStartsWithTheBoughtEnergyAndTheBarMeasuresEveryUpgrade) {
  PlayerController& fisherman = createFisherman();
  // The first amount is the energy bought so far and the second the most that can be bought: the
  // level starts with 10 + 4 = 14, and a full bar means 10 + 20 = 30.
  GameController::OnEnergyUpgraded.raise(4.0f, 20.0f, false);
  GameController::OnLevelLoaded.raise(0);
  EXPECT_FLOAT_EQ(fisherman.currentEnergy(), 14.0f);
  ASSERT_FALSE(energyChanges.empty());
  EXPECT_FLOAT_EQ(energyChanges.back().first, 14.0f / 30.0f);
  EXPECT_FALSE(energyChanges.back().second);

  fisherman.DecreaseEnergy(data.ThrowEnergyUse);
  EXPECT_FLOAT_EQ(fisherman.currentEnergy(), 12.0f);
  EXPECT_FLOAT_EQ(energyChanges.back().first, 12.0f / 30.0f);
  EXPECT_TRUE(energyChanges.back().second);
  EXPECT_EQ(fails, 0);
}

TEST_F(EnergyTest, WithoutAnyEnergyTrackTheLevelStartsWithTheBaseEnergy) {
  PlayerController& fisherman = createFisherman();
  GameController::OnLevelLoaded.raise(0);
  EXPECT_FLOAT_EQ(fisherman.currentEnergy(), 10.0f);
  EXPECT_FLOAT_EQ(energyChanges.back().first, 1.0f);
}

TEST_F(EnergyTest, AThrowThatLeavesTheEnergyBelowZeroFailsAtOnceAlsoOnABonusLevel) {
  for (bool bonus : {false, true}) {
    fails = completes = 0;
    PlayerController& fisherman = createFisherman();
    enterLevel(bonus);
    fisherman.currentEnergy(1.0f);
    fisherman.DecreaseEnergy(2.0f);
    EXPECT_EQ(fails, 1) << "bonus " << bonus;
    EXPECT_EQ(completes, 0) << "bonus " << bonus;
    // The energy itself is at 1 - 2 = -1, but the bar is told zero, without animation.
    EXPECT_EQ(energyChanges.back(), std::make_pair(0.0f, false));
  }
}

TEST_F(EnergyTest, AThrowThatLeavesExactlyZeroGoesOn) {
  PlayerController& fisherman = createFisherman();
  fisherman.currentEnergy(2.0f);
  fisherman.DecreaseEnergy(2.0f);
  EXPECT_EQ(fails, 0);
  EXPECT_TRUE(fisherman.IsLastThrowEnergy());
  EXPECT_FALSE(fisherman.WillHaveEnergyForNextThrow());
}

TEST_F(EnergyTest, PullingToZeroEndsNothingAndStopsAnnouncing) {
  PlayerController& fisherman = createFisherman();
  enterLevel();
  // Pulling costs by the length of the last frame, so one must have passed: 2 / 60 is about 0.033,
  // just more than the 0.03 left.
  runFrames(1);
  fisherman.currentEnergy(0.03f);
  energyChanges.clear();
  fisherman.DecreaseEnergyByPulling();  // 2 per second over the last frame
  EXPECT_LE(fisherman.currentEnergy(), 0.0f);
  EXPECT_TRUE(energyChanges.empty());
  EXPECT_EQ(fails, 0);
}

TEST_F(EnergyTest, TooLittleEnergyForAThrowEndsTheAttemptByKindOfLevel) {
  struct Case {
    bool bonus;
    float energy;
    int fails;
    int completes;
  };
  // A throw costs 2, so 1.9 is too little and exactly 2 is still enough. Running short completes a
  // bonus level and fails an ordinary one.
  for (const Case& c : {Case{false, 1.9f, 1, 0}, Case{true, 1.9f, 0, 1}, Case{false, 2.0f, 0, 0}}) {
    fails = completes = 0;
    PlayerController& fisherman = createFisherman();
    enterLevel(c.bonus);
    fisherman.currentEnergy(c.energy);
    fisherman.CheckIfHasEnergyForNextThrow();
    EXPECT_EQ(fails, c.fails) << c.bonus << " " << c.energy;
    EXPECT_EQ(completes, c.completes) << c.bonus << " " << c.energy;
  }
}

TEST_F(EnergyTest, AddedEnergyMayOverfillTheBar) {
  PlayerController& fisherman = createFisherman();
  GameController::OnLevelLoaded.raise(0);
  fisherman.AddEnergy(data.energyForRV);
  EXPECT_FLOAT_EQ(fisherman.currentEnergy(), 20.0f);
  EXPECT_FLOAT_EQ(energyChanges.back().first, 2.0f);
  EXPECT_TRUE(energyChanges.back().second);
}

TEST_F(EnergyTest, BuyingEnergyInTheMiddleOfALevelRefillsIt) {
  PlayerController& fisherman = createFisherman();
  GameController::OnEnergyUpgraded.raise(2.0f, 20.0f, false);
  GameController::OnLevelLoaded.raise(0);
  fisherman.DecreaseEnergy(2.0f);
  // The new total of 5 replaces the earlier 2, so the reload below also gives 10 + 5 = 15, not 17.
  GameController::OnEnergyUpgraded.raise(5.0f, 20.0f, true);
  EXPECT_FLOAT_EQ(fisherman.currentEnergy(), 15.0f);
  EXPECT_FLOAT_EQ(energyChanges.back().first, 0.5f);
  GameController::OnLevelLoaded.raise(0);
  EXPECT_FLOAT_EQ(fisherman.currentEnergy(), 15.0f);
}

}  // namespace
}  // namespace fisher_test
