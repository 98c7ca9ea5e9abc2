/*
 * Drives fish schools through simulated frames and checks what comes out: how the school is built
 * and rebuilt, how it swims, flees, wanders and follows, and how it is torn down. A test sets the
 * school's fields in a setup callback, steps the world in sixtieths of a second, then reads fish
 * data, transforms or the anchor back from the controller. Nothing is built until the first frame,
 * so a run has to come before any look at the fish. Tests that compare two runs give each run a
 * separate world, and the worker test also waits on real time because its thread does not follow
 * the world's clock.
 */
#include "FlockFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "flock/FlockPredator.h"
#include "flock/ThreadManager.h"

#include <glm/geometric.hpp>

#include <chrono>
#include <thread>

namespace {

using namespace FishFlock;
using flock_test::FlockFixture;
using flock_test::kFrame;

class FishFlockControllerTest : public FlockFixture {};

// Averages the straight-line distances from one point. An empty school gives 0 instead of a
// division by zero.
float meanDistance(const std::vector<FishData>& fishes, sc::Vec3 from) {
  float sum = 0.0f;
  for (const FishData& fish : fishes) sum += glm::length(fish.position - from);
  return fishes.empty() ? 0.0f : sum / static_cast<float>(fishes.size());
}

// One school stepped for `frames` frames in a world of its own.
std::vector<FishData> runSchool(FlockComputationMode mode, std::uint64_t seed, int frames,
                                const std::function<void(FishFlockController&)>& setup = {}) {
  // The seed is the one source of variation a caller passes besides the mode and setup, so two
  // calls with equal arguments start from the same random state.
  flock_test::FlockWorld run(seed);
  FishFlockController& school = run.createSchool([&](FishFlockController& s) {
    s.computationMode = mode;
    s.renderingMode = FlockRenderingMode::INSTANCING;
    s.gfxProfile = flock_test::profileOf(40, {"Cod"});
    // Runs last so that a caller can replace the 40-fish profile or any other field set above it.
    if (setup) setup(s);
  });
  run.run(frames);
  // The fish are returned by value, so the result outlives the world, which shuts down when this
  // function ends.
  return school.fishesData();
}

TEST_F(FishFlockControllerTest, TheSchoolIsBuiltOnTheFirstFrameFromItsProfile) {
  FishFlockController& school = createSchool();
  // Creating the component builds no fish. The count turns from 0 to 12 during the first step, so
  // code that reads the fish right after creation finds none.
  EXPECT_EQ(school.currentFishesCount(), 0);
  run(1);
  EXPECT_TRUE(school.initialized());
  EXPECT_EQ(school.currentFishesCount(), 12);
  EXPECT_EQ(school.oldFishesCount(), 12);
  ASSERT_EQ(school.fishesData().size(), 12u);
  ASSERT_EQ(school.fishesTransforms().size(), 12u);
  for (const auto& fish : school.fishesTransforms()) {
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->name(), "Cod");
  }
  for (const FishData& fish : school.fishesData()) {
    // The extra unit leaves room for movement, since the fish are read after a whole frame and not
    // at the instant they are placed.
    EXPECT_LE(glm::length(fish.position - school.groupAnchor()), school.spawnRadius + 1.0f);
    EXPECT_GE(fish.speed, school.speed.x);
    EXPECT_LE(fish.speed, school.speed.y);
    EXPECT_GE(fish.scale, school.scale.x);
    EXPECT_LE(fish.scale, school.scale.y);
    EXPECT_GE(fish.speed_offset, 0.0f);
    EXPECT_LE(fish.speed_offset, 10.0f);
  }
}

// Two runs of 90 frames with seed 11 must match to the last bit, so positions and velocities are
// compared with exact equality. A random draw from outside the world's generator, or an order of
// work that varies between runs, would break this in either mode.
TEST(FishFlockControllerRunsTest, EveryComputationModeRepeatsWithTheSameSeed) {
  for (FlockComputationMode mode : {FlockComputationMode::CPU, FlockComputationMode::GPU}) {
    const std::vector<FishData> first = runSchool(mode, 11, 90);
    const std::vector<FishData> second = runSchool(mode, 11, 90);
    ASSERT_EQ(first.size(), 40u);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(first[i].position, second[i].position) << "fish " << i;
      EXPECT_EQ(first[i].velocity, second[i].velocity) << "fish " << i;
    }
    // Guards against a seed that is ignored: with seed 12 the first fish has to end up somewhere
    // else, otherwise the equalities above would prove nothing.
    EXPECT_NE(runSchool(mode, 12, 90)[0].position, first[0].position);
  }
}

// Both paths start from seed 5 and run for two seconds. Here a tolerance of a thousandth of a unit
// is allowed, unlike the repeat test, because two separate implementations are compared and
// rounding differences may build up over 120 frames.
TEST(FishFlockControllerRunsTest, TheKernelRunOnTheCpuAgreesWithTheMainThreadStep) {
  // Replaces the 40 fish that runSchool sets, since its setup callback is applied after its own
  // profile.
  const auto setup = [](FishFlockController& s) { s.gfxProfile = flock_test::profileOf(300, {"Cod"}); };
  const std::vector<FishData> cpu = runSchool(FlockComputationMode::CPU, 5, 120, setup);
  const std::vector<FishData> kernel = runSchool(FlockComputationMode::GPU, 5, 120, setup);
  ASSERT_EQ(cpu.size(), 300u);  // more than one group of 256
  ASSERT_EQ(kernel.size(), cpu.size());
  for (std::size_t i = 0; i < cpu.size(); ++i) {
    EXPECT_NEAR(glm::length(cpu[i].position - kernel[i].position), 0.0f, 1e-3f) << "fish " << i;
    EXPECT_NEAR(glm::length(cpu[i].velocity - kernel[i].velocity), 0.0f, 1e-3f) << "fish " << i;
  }
}

// Asking for the GPU mode in this world makes the school fall back to the kernel's CPU copy. The
// buffer then has to hold the same fish as fishesData, in the same order, so that record i and
// fish i describe one fish.
TEST_F(FishFlockControllerTest, WithoutAGpuTheKernelRunsOnTheCpuAndTheBufferFollowsTheFish) {
  FishFlockController& school = createSchool([](FishFlockController& s) {
    s.computationMode = FlockComputationMode::GPU;
  });
  run(30);
  EXPECT_TRUE(school.usesKernelReference());
  ASSERT_TRUE(school.fishBuffer());
  const std::vector<GpuFish> records = school.fishBuffer()->data<GpuFish>();
  const std::vector<FishData> fishes = school.fishesData();
  ASSERT_EQ(records.size(), fishes.size());
  // Exact equality is meant: the x coordinate is copied between the two forms, not computed twice.
  for (std::size_t i = 0; i < fishes.size(); ++i) EXPECT_EQ(records[i].position[0], fishes[i].position.x);
  // Objects still follow the fish computed by the kernel.
  EXPECT_EQ(school.fishesTransforms()[3]->transform().position(), fishes[3].position);
}

// Both types have a share of 1, yet ten fish divide into seven and three and not five and five.
// The front and back names show that the types come in runs, with the first listed type first.
TEST_F(FishFlockControllerTest, TypesAreHandedOutByTheirSharesInListOrder) {
  FishFlockController& school = createSchool([](FishFlockController& s) { s.gfxProfile = flock_test::profileOf(10, {"Cod", "Eel"}); });
  run(1);
  std::vector<std::string> names;
  for (const auto& fish : school.fishesTransforms()) names.push_back(fish->name());
  EXPECT_EQ(std::count(names.begin(), names.end(), "Cod"), 7);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Eel"), 3);
  EXPECT_EQ(names.front(), "Cod");
  EXPECT_EQ(names.back(), "Eel");
  // Building the school must leave the catch count of each type at zero.
  for (const FishVisualData& type : school.gfxProfile->fishDatas) EXPECT_EQ(type.catchedAmount, 0);
}

// Pins the rounding of the hand-out, which favours the front of the list. For 28 fish and shares
// 1, 0.5 and 0.25, strict proportion would give 16, 8 and 4, but the result is 18, 8 and 2. A
// first type with share 0 still receives two of five fish. Code that predicts the counts has to
// use this method and not multiply shares by the school size.
TEST(FlockGfxProfileTest, TheCountsOfEachTypeAreTheOnesTheSchoolHandsOut) {
  struct Case {
    std::vector<float> shares;
    int schoolSize;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{1.0f, 1.0f}, 10, {7, 3}},
      {{1.0f, 0.5f, 0.25f}, 28, {18, 8, 2}},  // shares that do not sum to 1
      {{1.0f}, 30, {30}},
      {{0.0f, 1.0f}, 5, {2, 3}},  // the walk moves on only after fish k passes the boundary
      {{1.0f, 1.0f}, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    FishFlock::FlockGfxProfile profile;
    for (float share : c.shares) profile.fishDatas.push_back({"Cod", 1, share, 0});
    EXPECT_EQ(profile.FishOfEachType(c.schoolSize), c.expected) << c.schoolSize << " fish";
  }
}

// Detaching cuts the link from the simulated fish to its object, not the fish itself. The data
// keeps its slot, so the indices of the other fish do not shift and fish 5 still drives object 5.
TEST_F(FishFlockControllerTest, ADetachedFishStopsBeingPlacedButStaysInTheSchool) {
  FishFlockController& school = createSchool();
  run(2);
  sc::GameObject& caught = *school.fishesTransforms()[4];
  school.DetachFishFromFlock(caught.transform());
  // Read after the detach, so it is the spot the object must keep for the next half second.
  const sc::Vec3 heldAt = caught.transform().position();
  run(30);
  EXPECT_EQ(caught.transform().position(), heldAt);
  const std::vector<FishData> fishes = school.fishesData();
  ASSERT_EQ(fishes.size(), 12u);
  // The cleared flag is what marks the fish as detached in the data.
  EXPECT_FALSE(fishes[4].isFollowFlock);
  EXPECT_NE(fishes[4].position, heldAt);  // still simulated
  EXPECT_EQ(school.fishesTransforms()[5]->transform().position(), fishes[5].position);
}

// Runs the same school twice from the default seed, with and without a predator, so the predator
// is the one difference between the two distances.
TEST(FishFlockControllerRunsTest, FishFleeAPredatorThatAppearsAmongThem) {
  const auto distanceAfter = [](bool withPredator) {
    flock_test::FlockWorld run;
    FishFlockController& school = run.createSchool([](FishFlockController& s) {
      s.gfxProfile = flock_test::profileOf(30, {"Cod"});
      s.followTarget = true;  // the anchor stays where the school is
    });
    // The first frame builds the school, so the anchor is read after it has been set up.
    run.run(2);
    const sc::Vec3 centre = school.groupAnchor();
    if (withPredator) {
      sc::GameObject& net = run.world.createObject("Net");
      // Placed at the anchor with a radius of 6, so that the fish near the middle are inside its
      // reach from the start.
      net.transform().setPosition(centre);
      net.addComponent<FlockPredator>().fleeRadius = 6.0f;
    }
    run.run(45);
    float fastest = 0.0f;
    // Takes the largest factor in the school, so a single fish speeding up is enough to show a
    // reaction. In the calm run the largest value has to be 1.
    for (const FishData& fish : school.fishesData()) fastest = std::max(fastest, fish.speedIncreaser);
    return std::make_pair(meanDistance(school.fishesData(), centre), fastest);
  };
  const auto [calmDistance, calmFactor] = distanceAfter(false);
  const auto [fleeDistance, fleeFactor] = distanceAfter(true);
  // After 45 frames, or 0.75 seconds, the fleeing school must be on average more than one unit
  // farther out, a margin that keeps tiny differences from passing.
  EXPECT_GT(fleeDistance, calmDistance + 1.0f);
  EXPECT_FLOAT_EQ(calmFactor, 1.0f);
  EXPECT_GT(fleeFactor, 1.0f);
}

// The radius in use starts below 0.01 after the first frame and has to grow in each of six
// one-second steps without passing neighbourDistance. By the end it is above nine tenths of the
// full value. Tests about neighbours therefore depend on how long the school has existed.
TEST_F(FishFlockControllerTest, TheNeighbourRadiusFadesInFromAlmostNothing) {
  FishFlockController& school = createSchool();
  run(1);
  EXPECT_LT(school.neighbourDistanceInUse(), 0.01f);
  float last = school.neighbourDistanceInUse();
  for (int second = 0; second < 6; ++second) {
    run(60);
    EXPECT_GT(school.neighbourDistanceInUse(), last);
    EXPECT_LE(school.neighbourDistanceInUse(), school.neighbourDistance);
    last = school.neighbourDistanceInUse();
  }
  EXPECT_GT(last, 0.9f * school.neighbourDistance);
}

TEST_F(FishFlockControllerTest, ANewCountRebuildsTheSchoolAtMostEverySixTenthsOfASecond) {
  FishFlockController& school = createSchool();
  run(1);
  // A plain pointer is kept because a rebuild replaces the list that holds this fish. It may be
  // used only while the object still exists, which is why the handle below is made soon after the
  // rebuild.
  sc::GameObject* firstFish = school.fishesTransforms()[0].get();
  school.fishesCount = 20;
  run(20);  // a third of a second after the first build
  EXPECT_EQ(school.currentFishesCount(), 12);
  // Brings the total to 50 frames, about 0.83 seconds after the first build. That is past the 0.6
  // second limit, but the old fish have been out for less than 0.3 seconds, so they still exist
  // and are merely inactive.
  run(30);
  EXPECT_EQ(school.currentFishesCount(), 20);
  EXPECT_EQ(school.fishesTransforms().size(), 20u);
  // The old fish went out at once and are gone 0.3 s later.
  sc::Ref<sc::GameObject> old(firstFish);
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->activeSelf());
  // Another 25 frames are about 0.42 seconds, which takes the old fish past their 0.3 second
  // delay.
  run(25);
  EXPECT_FALSE(old);
}

TEST_F(FishFlockControllerTest, TheWanderPathStaysInTheSwimmingBoxAndEndsOnItsLastPoint) {
  FishFlockController& school = createSchool(
      [](FishFlockController& s) {
        // With recalculation off the path is walked once, so the last assertions can expect the
        // anchor to rest at the final point and the list to be unchanged.
        s.recalculatePoints = false;
        s.groupAreaSpeed = 6.0f;
      },
      {10.0f, 0.0f, 5.0f});
  run(1);
  const std::vector<sc::Vec3> points = school.targetPositions();
  ASSERT_GE(points.size(), 2u);
  ASSERT_LT(points.size(), 5u);
  for (const sc::Vec3& p : points) {
    // The box is centred on the school's position (10, 0, 5), not on the world's origin. It
    // reaches 12.5 units sideways, so x may run from -2.5 to 22.5, and 10 units up and down.
    EXPECT_LE(std::abs(p.x - 10.0f), 12.5f);
    EXPECT_LE(std::abs(p.y), 10.0f);
    EXPECT_LE(std::abs(p.z - 5.0f), 12.5f);
  }
  // Ten seconds at a speed of 6 allow about 60 units of travel along the path.
  run(600);
  EXPECT_EQ(school.currentTargetPosIndex(), static_cast<int>(points.size()) - 1);
  EXPECT_LT(glm::length(school.groupAnchor() - points.back()), 1.0f);
  EXPECT_EQ(school.targetPositions(), points);
}

TEST_F(FishFlockControllerTest, AFollowedTargetThatDisappearsSendsTheAnchorHome) {
  sc::GameObject& boat = world.createObject("Boat");
  boat.transform().setPosition({6.0f, 0.0f, 0.0f});
  FishFlockController& school = createSchool([&boat](FishFlockController& s) {
    s.followTarget = true;
    s.target = sc::Ref<sc::Transform>(boat.transform());
    s.swimmingOffsetDepth = 1.0f;
    s.groupAreaSpeed = 4.0f;
  }, {2.0f, 0.0f, 0.0f});
  // Three seconds at a speed of 4 cover up to 12 units, more than enough for the 4 units from the
  // school to the boat. The anchor ends one unit below the boat because swimmingOffsetDepth is
  // subtracted from its height.
  run(180);
  EXPECT_NEAR(school.groupAnchor().x, 6.0f, 0.5f);
  EXPECT_NEAR(school.groupAnchor().y, -1.0f, 0.1f);
  world.destroy(boat);
  run(2);
  // The anchor jumps home and does not swim: two frames at speed 4 would cover only about 0.13
  // units. Home is the school's own position, without the depth offset.
  EXPECT_EQ(school.groupAnchor(), sc::Vec3(2.0f, 0.0f, 0.0f));
}

// The two shapes store their position and size differently, so code that reads a CollisionArea has
// to look at its type first.
TEST_F(FishFlockControllerTest, ObstacleVolumesComeFromBoxAndSphereColliders) {
  sc::GameObject& rock = world.createObject("Rock");
  rock.transform().setPosition({2.0f, 0.0f, 0.0f});
  rock.transform().setLocalScale(sc::Vec3(2.0f));
  auto& box = rock.addComponent<sc::BoxCollider>(sc::Vec3(1.0f, 2.0f, 3.0f));
  sc::GameObject& buoy = world.createObject("Buoy");
  buoy.transform().setPosition({0.0f, 0.0f, 5.0f});
  buoy.transform().setLocalScale(sc::Vec3(3.0f));
  auto& sphere = buoy.addComponent<sc::SphereCollider>(0.5f);
  FishFlockController& school = createSchool([&](FishFlockController& s) {
    s.colliderSizeOffset = 0.5f;
    s.colliders = {sc::Ref<sc::Collider>(box), sc::Ref<sc::Collider>(sphere)};
  });
  run(1);
  ASSERT_EQ(school.collisionDataLength(), 2);
  const CollisionArea& rockArea = school.collisionData()[0];
  EXPECT_EQ(rockArea.type, CollisionArea::kBox);
  // Size times scale plus offset: (1, 2, 3) doubled is (2, 4, 6), and 0.5 on each axis gives (2.5,
  // 4.5, 6.5).
  EXPECT_EQ(rockArea.Size(), sc::Vec3(2.5f, 4.5f, 6.5f));
  // A box is stored by its lowest corner, half a size away from the centre, here (0.75, -2.25,
  // -3.25).
  EXPECT_EQ(rockArea.Position(), sc::Vec3(2.0f, 0.0f, 0.0f) - sc::Vec3(2.5f, 4.5f, 6.5f) * 0.5f);
  const CollisionArea& buoyArea = school.collisionData()[1];
  EXPECT_EQ(buoyArea.type, CollisionArea::kSphere);
  EXPECT_EQ(buoyArea.Position(), sc::Vec3(0.0f, 0.0f, 5.0f));
  // A sphere keeps its centre as position and its radius in x alone. The radius is 0.5 times the
  // scale of 3, and the size offset is not added.
  EXPECT_EQ(buoyArea.Size(), sc::Vec3(1.5f, 0.0f, 0.0f));
}

TEST_F(FishFlockControllerTest, AnEmptyColliderSlotIsReportedAndClearsTheList) {
  // The capture has to exist before the frame that logs the message.
  sc::log::Capture log;
  FishFlockController& school = createSchool([](FishFlockController& s) { s.colliders = {sc::Ref<sc::Collider>()}; });
  run(1);
  EXPECT_TRUE(log.contains("One of the Colliders is null!"));
  // One null slot empties the whole list, so the school ends up with no obstacles at all.
  EXPECT_TRUE(school.colliders.empty());
  EXPECT_EQ(school.collisionDataLength(), 0);
}

// Depth counts downwards, so an offset of 2 puts the fish near y = -2, and they must be there
// within three frames.
TEST_F(FishFlockControllerTest, XzSchoolsSwimAtTheirDepth) {
  FishFlockController& school = createSchool([](FishFlockController& s) {
    s.FishMovementAxis = FishMovementAxis::XZ;
    s.swimmingOffsetDepth = 2.0f;
  });
  run(3);
  for (const FishData& fish : school.fishesData()) EXPECT_NEAR(fish.position.y, -2.0f, 0.2f);
}

// The fish are separate objects with their own delayed removal: one frame after the school goes
// they are inactive, and about 0.4 seconds later they no longer exist.
TEST_F(FishFlockControllerTest, DestroyingTheSchoolTakesItsFishWithIt) {
  FishFlockController& school = createSchool();
  run(1);
  sc::Ref<sc::GameObject> fish = school.fishesTransforms()[0];
  world.destroy(school.gameObject());
  run(1);
  ASSERT_TRUE(fish);
  EXPECT_FALSE(fish->activeSelf());
  run(25);
  EXPECT_FALSE(fish);
}

TEST_F(FishFlockControllerTest, TheOneWorkerModeMovesTheFishOffTheMainThread) {
  FishFlockController& school = createSchool([](FishFlockController& s) {
    s.computationMode = FlockComputationMode::CPU_AND_ONE_THREAD;
  });
  run(1);
  // Shared ownership keeps the process readable after the school has dropped it, which the checks
  // at the end rely on.
  std::shared_ptr<ThreadProcess> worker = school.threadProcess();
  ASSERT_TRUE(worker);
  ASSERT_TRUE(ThreadManager::instance);
  EXPECT_EQ(ThreadManager::instance->name(), "FishFlockThreadManager");
  const std::vector<FishData> before = school.fishesData();
  for (int i = 0; i < 20; ++i) {
    run(1);
    // Simulated frames take almost no real time, so the pause gives the worker a chance to run
    // between them.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The worker's progress has no fixed timing, so the test polls for up to five real seconds. No
  // frame is stepped meanwhile, so a change seen here came from the worker.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (school.fishesData()[0].position == before[0].position && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_NE(school.fishesData()[0].position, before[0].position);

  // A rebuild ends the old worker while it may still be running, and starts a new one.
  school.fishesCount = 30;
  // Forty frames are about 0.67 seconds, past the 0.6 second limit on rebuilds.
  run(40);
  // Clearing running is a request to stop. The thread may still be in its loop, so finished is
  // awaited separately below.
  EXPECT_FALSE(worker->running);
  ASSERT_TRUE(school.threadProcess());
  EXPECT_NE(school.threadProcess(), worker);
  std::shared_ptr<ThreadProcess> second = school.threadProcess();
  world.destroy(school.gameObject());
  run(1);
  EXPECT_FALSE(second->running);
  const auto stopBy = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Both threads, the replaced one and the one whose school was destroyed, must really end. The
  // time limit turns a stuck thread into a failed check instead of an endless wait.
  while ((!worker->finished() || !second->finished()) && std::chrono::steady_clock::now() < stopBy)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(worker->finished());
  EXPECT_TRUE(second->finished());
}

}  // namespace
