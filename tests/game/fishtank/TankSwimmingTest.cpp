#include "TankSceneFixture.h"

#include "engine/core/Transform.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FishTank.h"
#include "fishtank/boids/BoidComputeSharp.h"
#include "fishtank/boids/BoidHelper.h"

#include <glm/geometric.hpp>

#include <vector>

namespace tank_test {
namespace {

using Kestrel::FishTank::Boid;
using Kestrel::FishTank::BoidComputeSharp;
using Kestrel::FishTank::BoidData;
using Kestrel::FishTank::BoidGlobalSettings;
using Kestrel::FishTank::BoidHelper;

TEST(BoidHelper, ThreeHundredUnitDirectionsFromStraightAheadTowardsStraightBehind) {
  const auto& directions = BoidHelper::directions();
  ASSERT_EQ(directions.size(), 300u);
  EXPECT_EQ(directions.front(), sc::Vec3(0.0f, 0.0f, 1.0f));
  for (const sc::Vec3& direction : directions) EXPECT_NEAR(glm::length(direction), 1.0f, 1e-5f);
  EXPECT_LT(directions.back().z, -0.99f);
  for (std::size_t i = 1; i < directions.size(); ++i) EXPECT_LE(directions[i].z, directions[i - 1].z);
}

BoidData at(sc::Vec3 position, sc::Vec3 direction = {0.0f, 0.0f, 1.0f}) {
  return BoidData{&typeid(Boid), position, direction};
}

TEST(BoidNeighbourPass, CountsStrictlyInsideThePerceptionRadiusAndPushesByTheInverseDistance) {
  const BoidGlobalSettings settings;  // perception 2.5, avoidance 1
  std::vector<BoidData> fish{at({0, 0, 0}), at({2.5f, 0, 0}), at({0, 0.5f, 0}, {1, 0, 0}), at({0, 0, 0.25f})};
  fish.push_back(BoidData{&typeid(int), {0.1f, 0, 0}});  // another kind: never seen
  BoidComputeSharp::Compute(fish, settings);
  const BoidData& first = fish[0];
  EXPECT_EQ(first.numFlockmates, 2) << "the fish exactly 2.5 away is not a neighbour";
  EXPECT_EQ(first.flockHeading, sc::Vec3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(first.flockCentre, sc::Vec3(0.0f, 0.5f, 0.25f));
  // offset / distance squared: 1 / 0.5 away from the fish above, 1 / 0.25 from the one ahead.
  EXPECT_NEAR(first.avoidanceHeading.y, -2.0f, 1e-5f);
  EXPECT_NEAR(first.avoidanceHeading.z, -4.0f, 1e-5f);
  EXPECT_EQ(fish[1].numFlockmates, 0);
}

TEST(BoidNeighbourPass, TwoFishOnTheSameSpotCountButDoNotPoisonTheirPush) {
  std::vector<BoidData> fish{at({1, 1, 1}), at({1, 1, 1})};
  BoidComputeSharp::Compute(fish, BoidGlobalSettings{});
  EXPECT_EQ(fish[0].numFlockmates, 1);
  EXPECT_EQ(fish[0].avoidanceHeading, sc::Vec3(0.0f));
}

class TankSwimming : public TankSceneFixture {};

TEST_F(TankSwimming, AfterAMinuteOfSwimmingEveryFishIsStillInsideTheGlass) {
  for (const char* name : {"Sardine", "Anchovy", "Mackerel", "Perch", "Clownfish", "Koi", "Pufferfish", "Tuna"})
    setCaught(name, true);
  Brindle::Gameplay::Runtime::store().setInt(Kestrel::FishTank::FTD_WaterCleaner::c_UpgradeLevelKey, 40);
  openTank();
  const Kestrel::FishTank::FishTank& tank = *manager().FishTank();
  ASSERT_GE(manager().NbBoidInTank(), 30);
  int outside = 0;
  for (int frame = 0; frame < 3600; ++frame) {
    step();
    for (const sc::Ref<Boid>& boid : manager().Boids())
      if (!tank.Contains(boid.get()->transform().position())) ++outside;
  }
  EXPECT_EQ(outside, 0) << "fish-frames outside the panes";
}

TEST_F(TankSwimming, AFishHeldStillKeepsItsPlaceAndStartsAgainAtItsLeastSpeed) {
  setCaught("Perch", true);
  openTank();
  ASSERT_EQ(manager().NbBoidInTank(), 1);
  Boid& fish = *manager().Boids().front().get();
  fish.IsMovingAllowed(false);
  const sc::Vec3 place = fish.transform().position();
  const sc::Vec3 heading = fish.forward;
  step(30);
  EXPECT_EQ(fish.transform().position(), place);
  EXPECT_EQ(fish.forward, heading);
  EXPECT_EQ(fish.velocity, sc::Vec3(0.0f));
  fish.IsMovingAllowed(true);
  step();
  EXPECT_GE(glm::length(fish.velocity), fish.settings.minSpeed - 1e-4f);
  EXPECT_LE(glm::length(fish.velocity), fish.settings.maxSpeed + 1e-4f);
}

TEST_F(TankSwimming, AFishWithATargetOfItsOwnIgnoresTheSharedOne) {
  setCaught("Perch", true);
  openTank();
  Boid& fish = *manager().Boids().front().get();
  const sc::Vec3 own = fish.transform().position() + sc::Vec3(-1.5f, 0.0f, 0.0f);
  fish.localTarget = own;
  fish.TargetWeight(20.0f);
  const float before = glm::distance(fish.transform().position(), own);
  step(20);
  EXPECT_LT(glm::distance(fish.transform().position(), own), before);
  fish.ResetTargetWeight();
  EXPECT_EQ(fish.TargetWeight(), fish.settings.targetWeight);
}

}  // namespace
}  // namespace tank_test
