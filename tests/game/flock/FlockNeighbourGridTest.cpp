// Large schools find their fish's neighbours in a grid, or by a scan of the first fish when
// those are close; either way the fish must end up exactly where a scan of every fish in index
// order puts them.

#include "SchoolSamples.h"

#include "flock/FlockKernelReference.h"
#include "engine/math/RandomSource.h"
#include "flock/FlockNeighbourGrid.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace FishFlock;
using flock_test::expectSameFish;
using flock_test::scanSteps;
using flock_test::scatteredSchool;

constexpr int kLargeSchool = 3000;
// Each step starts from the positions the last one left, so a neighbour missed early also disturbs
// the steps after it and is easier to catch.
constexpr int kSteps = 5;

SteeringSettings settingsWithRadius(float radius) {
  SteeringSettings settings;
  settings.neighbourDistance = 4.0f;
  settings.rampedNeighbourDistance = radius;
  settings.deltaTime = 1.0f / 60.0f;
  settings.groupAnchor = {1.0f, 2.0f, 3.0f};
  return settings;
}

// The school is held as a function, so its 3000 fish are made only when the test reaches that
// situation, and what is passed on failure is the text in what.
struct Situation {
  const char* what;
  std::function<std::vector<FishData>()> school;
  SteeringSettings settings;
  std::vector<CollisionArea> collisions;
  std::vector<PredatorData> predators;
};

std::vector<Situation> situations() {
  const auto spread = [] { return scatteredSchool(kLargeSchool, {20.0f, 15.0f, 20.0f}, 1); };
  SteeringSettings flatXz = settingsWithRadius(4.0f);
  flatXz.axis = FishMovementAxis::XZ;
  flatXz.swimmingOffsetDepth = 3.0f;
  SteeringSettings flatXy = settingsWithRadius(3.0f);
  flatXy.axis = FishMovementAxis::XY;
  return {
      {"a school spread through its box", spread, settingsWithRadius(4.0f), {}, {}},
      {"the first frames of a level", [] { return scatteredSchool(kLargeSchool, {2.0f, 2.0f, 2.0f}, 3); },
       settingsWithRadius(0.05f), {}, {}},
      {"a close school fleeing at five times its speed, each stride many cells long",
       [] {
         std::vector<FishData> fishes = scatteredSchool(kLargeSchool, {1.5f, 1.5f, 1.5f}, 6);
         for (FishData& fish : fishes) fish.speedIncreaser = 5.0f;
         return fishes;
       },
       settingsWithRadius(0.05f), {}, {PredatorData::make({0.5f, 0.0f, 0.0f}, 2.0f)}},
      {"a school on the surface snapping to its depth", [] { return scatteredSchool(kLargeSchool, {40.0f, 4.0f, 40.0f}, 4); },
       flatXz, {}, {}},
      {"an upright flat school", [] { return scatteredSchool(kLargeSchool, {15.0f, 15.0f, 6.0f}, 5); }, flatXy, {}, {}},
      {"fish fleeing predators between obstacles", spread, settingsWithRadius(4.0f),
       {CollisionArea::make({-5.0f, -5.0f, -5.0f}, {6.0f, 6.0f, 6.0f}, CollisionArea::kBox),
        CollisionArea::make({8.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, CollisionArea::kSphere)},
       {PredatorData::make({0.0f, 0.0f, 0.0f}, 12.0f), PredatorData::make({-10.0f, 5.0f, 0.0f}, 8.0f)}},
      {"a straggler far off and fish on one spot",
       [&] {
         std::vector<FishData> fishes = spread();
         // At a radius of 4 this fish is some 250,000 radii from the rest, so the school's bounds
         // become huge while nearly all the fish stay in a small part of them.
         fishes[10].position = {1.0e6f, 0.0f, 0.0f};
         // Fish 400 and 401 both take the place of fish 2500, which leaves three fish at distance
         // zero from one another.
         fishes[400].position = fishes[401].position = fishes[2500].position;
         return fishes;
       },
       settingsWithRadius(4.0f), {}, {}},
      {"a fish whose position is not a number",
       [&] {
         std::vector<FishData> fishes = spread();
         // Only y is lost; x and z stay ordinary numbers, so looking at x alone would not reveal
         // that this fish has no place.
         fishes[700].position.y = std::numeric_limits<float>::quiet_NaN();
         return fishes;
       },
       settingsWithRadius(4.0f), {}, {}},
  };
}

TEST(FlockNeighbourGridTest, ALargeSchoolStepsExactlyAsAScanOfEveryFish) {
  // One grid serves every situation and every step, so anything left over from an earlier school,
  // such as a larger extent or old entries, would show up as a difference in a later one.
  FlockNeighbourGrid grid;
  for (const Situation& situation : situations()) {
    std::vector<FishData> expected = situation.school();
    // Copied before scanSteps runs, because that call moves the fish of expected in place. Both
    // runs must begin from the same school.
    std::vector<FishData> actual = expected;
    scanSteps(expected, situation.settings, situation.collisions, situation.predators, kSteps);
    for (int step = 0; step < kSteps; ++step)
      FlockSteering::Step(actual, situation.settings, situation.collisions, situation.predators, grid);
    expectSameFish(actual, expected, situation.what);
  }
}

TEST(FlockNeighbourGridTest, TheKernelsCpuCopyStepsALargeSchoolExactlyAsAScan) {
  std::vector<FishData> expected = scatteredSchool(kLargeSchool, {20.0f, 15.0f, 20.0f}, 8);
  std::vector<GpuFish> records;
  for (const FishData& fish : expected) records.push_back(GpuFish::from(fish));
  const std::vector<CollisionArea> collisions = {
      CollisionArea::make({-5.0f, -5.0f, -5.0f}, {6.0f, 6.0f, 6.0f}, CollisionArea::kBox)};
  const std::vector<PredatorData> predators = {PredatorData::make({0.0f, 0.0f, 0.0f}, 12.0f)};
  auto fishBuffer = std::make_shared<sc::ComputeBuffer>(kLargeSchool, static_cast<int>(sizeof(GpuFish)), "fishBuffer");
  auto collisionBuffer = std::make_shared<sc::ComputeBuffer>(1, static_cast<int>(sizeof(CollisionArea)), "collisionBuffer");
  auto predatorsBuffer = std::make_shared<sc::ComputeBuffer>(1, static_cast<int>(sizeof(PredatorData)), "predatorsBuffer");
  // The three uploads are checked before anything is bound, since a buffer that refused its data
  // would make the comparison below meaningless.
  ASSERT_TRUE(fishBuffer->setData(records) && collisionBuffer->setData(collisions) && predatorsBuffer->setData(predators));

  FlockKernelReference kernel;
  kernel.setInt("movementMode", 0);
  kernel.setFloat("deltaTime", 1.0f / 60.0f);
  kernel.setVector("target", sc::Vec4(1.0f, 2.0f, 3.0f, 0.0f));
  // These two values are matched crosswise by settingsWithRadius(3.5f) further down: 3.5 is its
  // rampedNeighbourDistance, and 4 here equals its fixed neighbourDistance. Change one side and
  // the other must follow, or the two runs steer by different radii.
  kernel.setFloat("neighbourDistance", 3.5f);
  kernel.setFloat("neighbourRadius", 4.0f);
  kernel.setInt("fishesCount", kLargeSchool);
  kernel.setFloat("collisionForce", 20.0f);
  kernel.setInt("collisionCount", 1);
  kernel.setInt("predatorsCount", 1);
  kernel.setBuffer("fishBuffer", fishBuffer);
  kernel.setBuffer("collisionBuffer", collisionBuffer);
  kernel.setBuffer("predatorsBuffer", predatorsBuffer);
  // Taken while expected still holds the starting fish. The kernel steps its own records in
  // fishBuffer, and these copies are only written over at the end.
  std::vector<FishData> actual = expected;
  // The division drops any remainder, so one more group is added to reach the last fish. When 3000
  // divides evenly, that group lies wholly past the end of the school.
  for (int step = 0; step < kSteps; ++step) ASSERT_TRUE(kernel.dispatch(kLargeSchool / FlockKernelReference::kGroupSize + 1));

  SteeringSettings settings = settingsWithRadius(3.5f);
  settings.keepSpeedIncreaser = false;
  scanSteps(expected, settings, collisions, predators, kSteps);
  // Reads the stepped records back from the buffer. Until here records still holds the fish as
  // they were uploaded.
  records = fishBuffer->data<GpuFish>();
  for (std::size_t i = 0; i < actual.size(); ++i) records[i].writeTo(actual[i]);
  expectSameFish(actual, expected, "the kernel's CPU copy");
}

// The four a scan of every point in index order finds around point i.
FlockNeighbours scanAround(const std::vector<sc::Vec3>& points, int i, sc::Vec3 at, float radius) {
  FlockNeighbours scanned;
  // Stopping once the result is full means that low indices win, not near ones. If points 3, 8,
  // 20, 41 and 90 are all in range, the answer is 3, 8, 20 and 41 even when 90 is the closest. The
  // grid has to reproduce this choice and its order.
  for (int j = 0; j < static_cast<int>(points.size()) && !scanned.full(); ++j)
    if (j != i && FlockNeighbours::Within(at, points[static_cast<std::size_t>(j)], radius)) scanned.offer(j);
  return scanned;
}

// A tank's boids move in no particular order, some more than once, across many cells, some to
// nowhere and back.
TEST(FlockNeighbourGridTest, FishMovedInAnyOrderAreFoundWhereTheyStandNow) {
  constexpr float kRadius = 1.0f;
  std::vector<sc::Vec3> points;
  for (const FishData& fish : scatteredSchool(400, {6.0f, 6.0f, 6.0f}, 9)) points.push_back(fish.position);
  FlockNeighbourGrid grid;
  // Built once, before any fish has moved. From here on the grid learns of changes only through
  // moved, which is what this test is about.
  ASSERT_TRUE(grid.build(PositionSpan(points), kRadius));
  sc::RandomSource random(12);
  for (int move = 0; move < 1200; ++move) {
    const int i = random.range(0, static_cast<int>(points.size()));
    // A reference into points, so each move also changes the list that scanAround reads later. The
    // grid is told of the same position right after.
    sc::Vec3& at = points[static_cast<std::size_t>(i)];
    // Moves 0, 97, 194 and so on up to 1164, thirteen in all, take a fish to nowhere. Adding an
    // offset to NaN gives NaN again, so a lost fish that is picked later is placed afresh beside
    // another point instead. The same branch takes every fifth move, dropping fish within 0.7 of
    // one of the first points, which crowds that spot. The remaining moves shift a fish by up to
    // 3, several times the radius.
    if (move % 97 == 0)
      at.x = std::numeric_limits<float>::quiet_NaN();
    else if (!std::isfinite(at.x) || move % 5 == 0)
      at = points[static_cast<std::size_t>(random.range(0, 40))] + random.insideUnitSphere() * 0.7f;
    else
      at += random.insideUnitSphere() * 3.0f;
    grid.moved(i, at);
  }
  int withNeighbours = 0;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const sc::Vec3 at = points[static_cast<std::size_t>(i)];
    FlockNeighbours found;
    // The index goes in along with the position so that the fish is not reported as its own
    // neighbour, just as scanAround skips j equal to i.
    grid.collect(at, i, found);
    const FlockNeighbours scanned = scanAround(points, i, at, kRadius);
    ASSERT_EQ(found.count, scanned.count) << "around " << i;
    EXPECT_EQ(found.index, scanned.index) << "around " << i;
    // Adds one for each fish that has a finite x and at least one neighbour. Without this count
    // the test could pass on two empty answers for every fish.
    withNeighbours += scanned.count > 0 && std::isfinite(at.x);
  }
  // Fish were crowded round the first ones: the comparison is not of fish alone.
  EXPECT_GT(withNeighbours, 100);
}

// The grid reads positions wherever they sit in a record: here plain points, and points inside a
// record laid out unlike a school's fish, each looked up around every point.
TEST(FlockNeighbourGridTest, AnyRunOfPositionsFindsWhatAScanFinds) {
  // The position follows three floats and is followed by an int, so neither its offset in the
  // record nor the distance between records is that of plain points.
  struct Boid {
    float heading[3];
    sc::Vec3 position;
    int kind;
  };
  std::vector<sc::Vec3> points;
  std::vector<Boid> boids;
  for (const FishData& fish : scatteredSchool(600, {12.0f, 12.0f, 12.0f}, 11)) {
    points.push_back(fish.position);
    boids.push_back({{1.0f, 0.0f, 0.0f}, fish.position, 7});
  }
  constexpr float kRadius = 1.5f;
  for (const auto& [what, positions] : {std::pair{"points", PositionSpan(points)},
                                        std::pair{"boids", PositionSpan(boids, &Boid::position)}}) {
    ASSERT_EQ(positions.size(), points.size()) << what;
    FlockNeighbourGrid grid;
    ASSERT_TRUE(grid.build(positions, kRadius)) << what;
    // Both layouts hold the same positions in the same order, so points can serve as the reference
    // for the boids too.
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
      const sc::Vec3 at = points[static_cast<std::size_t>(i)];
      FlockNeighbours found;
      grid.collect(at, i, found);
      const FlockNeighbours scanned = scanAround(points, i, at, kRadius);
      ASSERT_EQ(found.count, scanned.count) << what << " around " << i;
      EXPECT_EQ(found.index, scanned.index) << what << " around " << i;
    }
  }
}

TEST(FlockNeighbourGridTest, OnlyAFinitePositiveRadiusCanBeFiled) {
  const std::vector<FishData> fishes = scatteredSchool(100, {5.0f, 5.0f, 5.0f}, 10);
  const PositionSpan positions(fishes, &FishData::position);
  FlockNeighbourGrid grid;
  EXPECT_TRUE(grid.build(positions, 4.0f));
  // The grid already holds a good build at radius 4, and each of these must still be refused. NaN
  // is worth its own case: every ordering comparison with it is false, so a test for radius <= 0
  // alone would let it through.
  for (const float radius : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    EXPECT_FALSE(grid.build(positions, radius)) << radius;
}

}  // namespace
