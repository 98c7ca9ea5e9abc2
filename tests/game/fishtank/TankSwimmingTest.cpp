/*
 * Tests how tank fish sense and move, from the parts up to the running scene. The direction table
 * and the neighbour pass are checked on hand-made data without a world. The scene tests then open
 * the tank and step it, to see that fish stay behind the glass, that the pane planes agree with
 * the physics world, and that holding or steering a single fish works. The capacity is stored
 * before each opening that needs a certain tank size.
 */
#include "TankSceneFixture.h"

#include "engine/core/Transform.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FishTank.h"
#include "fishtank/boids/BoidComputeSharp.h"
#include "fishtank/boids/BoidHelper.h"
#include "fishtank/boids/GlassWalls.h"
#include "core/LayersUtility.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

#include <random>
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
  // The z of a unit vector is the cosine of its angle from straight ahead, so z never rising means
  // a search from the front meets the smallest turns first.
  for (std::size_t i = 1; i < directions.size(); ++i) EXPECT_LE(directions[i].z, directions[i - 1].z);
}

// The type id marks the kind of creature; the neighbour pass ignores entries whose kind differs.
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
  // Heading and centre are plain sums over the neighbours, not averages: (1, 0, 0) + (0, 0, 1)
  // here, and (0, 0.5, 0) + (0, 0, 0.25) for the centre. Code that wants a mean must divide by
  // numFlockmates.
  EXPECT_EQ(first.flockHeading, sc::Vec3(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(first.flockCentre, sc::Vec3(0.0f, 0.5f, 0.25f));
  // offset / distance squared: 1 / 0.5 away from the fish above, 1 / 0.25 from the one ahead.
  EXPECT_NEAR(first.avoidanceHeading.y, -2.0f, 1e-5f);
  EXPECT_NEAR(first.avoidanceHeading.z, -4.0f, 1e-5f);
  // Its own kind is 2.5, about 2.55 and about 2.51 away, all out of range. The entry of the other
  // kind is only 2.4 away and still does not count.
  EXPECT_EQ(fish[1].numFlockmates, 0);
}

TEST(BoidNeighbourPass, TwoFishOnTheSameSpotCountButDoNotPoisonTheirPush) {
  std::vector<BoidData> fish{at({1, 1, 1}), at({1, 1, 1})};
  BoidComputeSharp::Compute(fish, BoidGlobalSettings{});
  EXPECT_EQ(fish[0].numFlockmates, 1);
  // At distance zero, offset over distance squared would be 0 / 0. A NaN would fail this
  // comparison and would otherwise spread into the fish's movement.
  EXPECT_EQ(fish[0].avoidanceHeading, sc::Vec3(0.0f));
}

class TankSwimming : public TankSceneFixture {};

TEST_F(TankSwimming, AfterAMinuteOfSwimmingEveryFishIsStillInsideTheGlass) {
  for (const char* name : {"Sardine", "Anchovy", "Mackerel", "Perch", "Clownfish", "Koi", "Pufferfish", "Tuna"})
    setCaught(name, true);
  Brindle::Gameplay::Runtime::store().setInt(Kestrel::FishTank::FTD_WaterCleaner::c_UpgradeLevelKey, 40);
  openTank();
  const Kestrel::FishTank::FishTank& tank = *manager().FishTank();
  // Enough fish must be swimming for the count below to mean anything.
  ASSERT_GE(manager().NbBoidInTank(), 30);
  int outside = 0;
  // 3600 frames of a sixtieth of a second make the minute. Each fish is counted anew in each
  // frame, so one fish outside for ten frames adds ten.
  for (int frame = 0; frame < 3600; ++frame) {
    step();
    for (const sc::Ref<Boid>& boid : manager().Boids())
      if (!tank.Contains(boid.get()->transform().position())) ++outside;
  }
  EXPECT_EQ(outside, 0) << "fish-frames outside the panes";
}

// The fish cast against the panes' inner planes rather than through the physics world: both must
// see the same glass, at the smallest and largest tank and one between.
TEST_F(TankSwimming, TheGlassWallsMeetASweptSphereWhereThePhysicsWorldDoes) {
  constexpr float kRadius = 0.3f;
  // Allowed difference in the distance of contact. On a hit the walls must block just beyond it
  // and not just before it; on a miss they must be clear up to just short of the full distance.
  constexpr float kTolerance = 0.02f;
  for (const int level : {1, 40, 100}) {
    SCOPED_TRACE(level);
    Brindle::Gameplay::Runtime::store().setInt(Kestrel::FishTank::FTD_WaterCleaner::c_UpgradeLevelKey, level);
    openTank();
    const Kestrel::FishTank::FishTank& tank = *manager().FishTank();
    std::vector<sc::GameObject*> panes;
    for (const auto& pane : tank.m_FishTankGlass) panes.push_back(pane.get());
    const auto walls = Kestrel::FishTank::GlassWalls::FromPanes(panes, tank.GetSpawningArea().first);
    sc::PhysicsWorld& physics = world.system<sc::PhysicsWorld>();

    // A fixed seed, made anew for each level, repeats the same draws, so a disagreement can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const auto [centre, reach] = tank.GetSpawningArea();
    int hits = 0, misses = 0, disagreements = 0;
    for (int cast = 0; cast < 3000; ++cast) {
      // Starts are drawn from a box twice the spawning reach, to include places close to the
      // panes.
      const sc::Vec3 from = centre + sc::Vec3(unit(random), unit(random), unit(random)) * reach * 2.0f;
      const sc::Vec3 way(unit(random), unit(random), unit(random));
      // Drops starts where the sphere does not fit inside the glass, and directions too short to
      // normalise well.
      if (!tank.Contains(from, kRadius) || glm::length(way) < 0.1f) continue;
      const sc::Vec3 direction = glm::normalize(way);
      const float distance = cast % 2 == 0 ? 2.5f : 5.0f;
      const auto hit = physics.sphereCast(from, kRadius, direction, distance,
                                          Brindle::Gameplay::LayersUtility::tankGlassLayerMask, sc::QueryTriggers::Ignore);
      // Where Bullet's sweep stops, the walls agree within a hair either side of it (a sphere
      // touching a pane from the start stops at once in both).
      const bool agrees = hit ? walls.Blocks(from, kRadius, direction, hit->distance + kTolerance) &&
                                    (hit->distance < kTolerance ||
                                     !walls.Blocks(from, kRadius, direction, hit->distance - kTolerance))
                              : !walls.Blocks(from, kRadius, direction, distance - kTolerance);
      (hit ? hits : misses)++;
      if (!agrees) ++disagreements;
    }
    // Agreement proves little unless both outcomes occur often, so hits and misses each need more
    // than 100 casts.
    EXPECT_GT(hits, 100);
    EXPECT_GT(misses, 100);
    EXPECT_EQ(disagreements, 0);
  }
}

TEST_F(TankSwimming, AFishHeldStillKeepsItsPlaceAndStartsAgainAtItsLeastSpeed) {
  setCaught("Perch", true);
  openTank();
  // With one fish, front() is the fish under test and no flockmates steer it.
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
  // Its velocity was zero while held, so a single frame must bring it up to at least the minimum
  // speed. The small margins absorb float rounding.
  EXPECT_GE(glm::length(fish.velocity), fish.settings.minSpeed - 1e-4f);
  EXPECT_LE(glm::length(fish.velocity), fish.settings.maxSpeed + 1e-4f);
}

TEST_F(TankSwimming, AFishWithATargetOfItsOwnIgnoresTheSharedOne) {
  setCaught("Perch", true);
  openTank();
  Boid& fish = *manager().Boids().front().get();
  // A point 1.5 units to one side; the raised weight makes the pull towards it outweigh the rest
  // within the 20 frames.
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
