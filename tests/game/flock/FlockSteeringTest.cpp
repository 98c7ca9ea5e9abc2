/*
 * Puts hand-placed fish through the steering code and checks its rules one by one: which
 * neighbours count, the pull of the anchor, flight from predators, obstacle edges, flat movement
 * and fish on one spot. The tests take their settings from settledSettings, change the fields they
 * are about, and mostly step fish 0 through stepFirst. That helper works on a copy, so two calls
 * that differ in one input show the effect of that input. The flight test calls StepOne on its own
 * vector because it needs two steps in a row, and the last test steps a whole school through Step.
 */
#include "flock/FlockSteering.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace FishFlock;

// The default heading has length 1, and the speed of 3 is the 3.0f that the expected distances
// below are worked out from.
FishData fishAt(sc::Vec3 position, sc::Vec3 velocity = {0.0f, 0.0f, 1.0f}) {
  FishData fish;
  fish.position = position;
  fish.velocity = velocity;
  fish.speed = 3.0f;
  fish.rot_speed = 2.0f;
  return fish;
}

// The ramped neighbour distance already equals the full one, so the radius is 4 from the first
// step. The anchor lies straight ahead of a fish at the origin with the default heading; tests
// about turning move it aside.
SteeringSettings settledSettings() {
  SteeringSettings settings;
  settings.neighbourDistance = 4.0f;
  settings.rampedNeighbourDistance = 4.0f;
  settings.deltaTime = 1.0f / 60.0f;
  settings.groupAnchor = {0.0f, 0.0f, 10.0f};
  return settings;
}

// StepOne changes the fish in place. Taking the school by value keeps the caller's vector as it
// was, so the same start can be stepped again with other settings, obstacles or predators.
FishData stepFirst(std::vector<FishData> fishes, const SteeringSettings& settings,
                   const std::vector<CollisionArea>& collisions = {}, const std::vector<PredatorData>& predators = {}) {
  FlockSteering::StepOne(fishes, 0, settings, collisions, predators);
  return fishes[0];
}

// Allows the few units of rounding that EXPECT_FLOAT_EQ does, and leaves speedIncreaser out of the
// comparison.
void expectSame(const FishData& a, const FishData& b) {
  EXPECT_FLOAT_EQ(a.position.x, b.position.x);
  EXPECT_FLOAT_EQ(a.position.y, b.position.y);
  EXPECT_FLOAT_EQ(a.position.z, b.position.z);
  EXPECT_FLOAT_EQ(a.velocity.x, b.velocity.x);
  EXPECT_FLOAT_EQ(a.velocity.y, b.velocity.y);
  EXPECT_FLOAT_EQ(a.velocity.z, b.velocity.z);
}

TEST(FlockSteeringTest, UsesAtMostTheFourLowestIndexedNeighboursInsideTheRadius) {
  std::vector<FishData> school = {fishAt({0, 0, 0})};
  const sc::Vec3 headings[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0.6f, 0.8f, 0}};
  // The five neighbours sit at x = 0.5, 1, 1.5, 2 and 2.5. The farthest is about 2.53 from fish 0,
  // well inside the radius of 4, so the limit of four is what shuts one out, not the distance.
  for (int i = 0; i < 5; ++i)
    school.push_back(fishAt({0.5f * static_cast<float>(i + 1), 0.3f, 0.2f}, headings[i]));
  const SteeringSettings settings = settledSettings();
  const FishData withFive = stepFirst(school, settings);

  std::vector<FishData> fifthFarAway = school;
  // Fish 1 to 4 already fill the four places, so taking fish 5 out of reach must change nothing.
  fifthFarAway[5].position = {100, 100, 100};
  expectSame(stepFirst(fifthFarAway, settings), withFive);

  std::vector<FishData> firstFarAway = school;
  // With fish 1 out of reach a place falls free for fish 5. Its heading (0.6, 0.8, 0) replaces (1,
  // 0, 0), and the result must differ.
  firstFarAway[1].position = {100, 100, 100};
  const FishData usesTheFifth = stepFirst(firstFarAway, settings);
  EXPECT_GT(glm::length(usesTheFifth.velocity - withFive.velocity), 1e-4f);
}

TEST(FlockSteeringTest, WithoutNeighboursAFishTurnsTowardTheAnchor) {
  SteeringSettings settings = settledSettings();
  settings.groupAnchor = {10.0f, 0.0f, 0.0f};
  const FishData moved = stepFirst({fishAt({0, 0, 0})}, settings);
  EXPECT_GT(moved.velocity.x, 0.0f);
  EXPECT_GT(moved.position.x, 0.0f);
  EXPECT_LE(glm::length(moved.velocity), 1.0f + 1e-5f);
}

TEST(FlockSteeringTest, FleeingSpeedsAFishUpOneStepLater) {
  SteeringSettings settings = settledSettings();
  settings.groupAnchor = {10.0f, 0.0f, 0.0f};
  const std::vector<PredatorData> predator = {PredatorData::make({0.0f, 0.0f, -1.0f}, 5.0f)};
  std::vector<FishData> fish = {fishAt({0, 0, 0}, {0, 0, -1})};
  // Stepped without a predator and on a copy, so `fish` is still at its start for the step below.
  const FishData calm = stepFirst(fish, settings);

  FlockSteering::StepOne(fish, 0, settings, {}, predator);
  // 1 unit into a 5 unit radius: lerp(5, 1, 0.2).
  EXPECT_FLOAT_EQ(fish[0].speedIncreaser, 4.2f);
  // The first step still moves at the old factor: distance = heading * speed * factor * dt.
  EXPECT_NEAR(glm::length(fish[0].position) / glm::length(fish[0].velocity), 3.0f * settings.deltaTime, 1e-5f);
  EXPECT_GT(fish[0].velocity.z, calm.velocity.z);  // turned away from the predator ahead of it

  const sc::Vec3 before = fish[0].position;
  FlockSteering::StepOne(fish, 0, settings, {}, predator);
  // Dividing by the velocity's length takes the heading's length out and leaves speed * factor *
  // dt. The 4.2 set by the first step now counts: 3 * 4.2 / 60 = 0.21, against 3 / 60 = 0.05 in
  // the step before.
  EXPECT_NEAR(glm::length(fish[0].position - before) / glm::length(fish[0].velocity), 3.0f * 4.2f * settings.deltaTime,
              1e-4f);
}

TEST(FlockSteeringTest, TheLastPredatorDecidesTheSpeedFactor) {
  const SteeringSettings settings = settledSettings();
  // The predator 1 unit away would give 4.2 by itself, but the one at 50 is out of its radius and
  // comes later in the list, which puts the factor back to 1.
  const FishData near = stepFirst({fishAt({0, 0, 0})}, settings, {},
                                  {PredatorData::make({1, 0, 0}, 5.0f), PredatorData::make({50, 0, 0}, 5.0f)});
  EXPECT_FLOAT_EQ(near.speedIncreaser, 1.0f);
  const FishData far = stepFirst({fishAt({0, 0, 0})}, settings, {},
                                 {PredatorData::make({50, 0, 0}, 5.0f), PredatorData::make({2.5f, 0, 0}, 5.0f)});
  // Here the near predator comes last, 2.5 into a radius of 5: lerp(5, 1, 0.5) = 3.
  EXPECT_FLOAT_EQ(far.speedIncreaser, 3.0f);
}

TEST(FlockSteeringTest, ObstacleBoundsIncludeTheirEdges) {
  SteeringSettings settings = settledSettings();
  settings.lookAheadSteps = 1.0f;
  settings.deltaTime = 1.0f;
  // Look-ahead point: p + v * 1 * (speed 3 * dt 1) = (0, 0, 3).
  const FishData free = stepFirst({fishAt({0, 0, 0})}, settings);
  struct Case {
    const char* what;
    CollisionArea area;
    bool hit;
  };
  // A box is given by its centre and half extents. The first spans x and y from -2 to 0 and z from
  // -1 to 3, so (0, 0, 3) is its corner; with 1.99 it ends at z = 2.99. The sphere's centre is
  // exactly 3 from the point, so radius 3 touches it and 2.99 does not.
  const Case cases[] = {
      {"box whose far corner is the point", CollisionArea::make({-1, -1, 1}, {1, 1, 2}, CollisionArea::kBox), true},
      {"box just short of it", CollisionArea::make({-1, -1, 1}, {1, 1, 1.99f}, CollisionArea::kBox), false},
      {"sphere whose radius reaches it", CollisionArea::make({3, 0, 3}, {3, 0, 0}, CollisionArea::kSphere), true},
      {"sphere just short of it", CollisionArea::make({3, 0, 3}, {2.99f, 0, 0}, CollisionArea::kSphere), false},
  };
  for (const Case& c : cases) {
    const FishData moved = stepFirst({fishAt({0, 0, 0})}, settings, {c.area});
    // A hit is seen by its effect: the velocity differs from that of the same step with no
    // obstacle.
    EXPECT_EQ(glm::length(moved.velocity - free.velocity) > 1e-4f, c.hit) << c.what;
  }
}

TEST(FlockSteeringTest, FlatModesPinTheFreeAxis) {
  SteeringSettings settings = settledSettings();
  settings.axis = FishMovementAxis::XZ;
  settings.swimmingOffsetDepth = 1.5f;
  // The fish starts at y = 4, but its height is first set to -1.5, the depth counted downwards,
  // and then the step's own movement is added. The start height leaves no trace in the result.
  const FishData flat = stepFirst({fishAt({0, 4, 0}, {0, 1, 1})}, settings);
  EXPECT_FLOAT_EQ(flat.position.y, -1.5f + flat.velocity.y * 3.0f * settings.deltaTime);
  settings.axis = FishMovementAxis::XY;
  // Neither the start at z = 7 nor the anchor at z = 10 may draw the fish off the plane z = 0.
  const FishData upright = stepFirst({fishAt({0, 0, 7}, {0, 0, 0})}, settings);
  EXPECT_FLOAT_EQ(upright.position.z, 0.0f);
}

TEST(FlockSteeringTest, FishOnTheSameSpotStayFinite) {
  const SteeringSettings settings = settledSettings();
  // Both fish and the predator share one point, so the offsets between them have length zero.
  // Normalising such an offset would give NaN, which would then spread through position and
  // velocity.
  std::vector<FishData> pair = {fishAt({1, 1, 1}), fishAt({1, 1, 1})};
  const std::vector<PredatorData> predator = {PredatorData::make({1, 1, 1}, 2.0f)};
  FlockNeighbourGrid grid;
  FlockSteering::Step(pair, settings, {}, predator, grid);
  for (const FishData& fish : pair) {
    EXPECT_TRUE(std::isfinite(fish.position.x) && std::isfinite(fish.position.y) && std::isfinite(fish.position.z));
    EXPECT_TRUE(std::isfinite(fish.velocity.x));
  }
}

}  // namespace
