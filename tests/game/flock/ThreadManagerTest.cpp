#include "FlockFixture.h"

#include "flock/FlockSteering.h"
#include "flock/SchoolState.h"
#include "flock/ThreadManager.h"
#include "flock/ThreadProcess.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace FishFlock;
using flock_test::FlockFixture;

class ThreadManagerTest : public FlockFixture {};

// Polls until done() or a generous limit; the limit only guards against a hung test.
template <typename F>
bool eventually(F done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST_F(ThreadManagerTest, AWorkerStepsTheSchoolExactlyAsTheMainThreadDoes) {
  auto state = std::make_shared<SchoolState>();
  for (int i = 0; i < 25; ++i) {
    FishData fish;
    fish.position = {0.3f * static_cast<float>(i % 5), 0.1f * static_cast<float>(i), 0.2f * static_cast<float>(i / 5)};
    fish.velocity = {0.0f, 0.0f, 1.0f};
    fish.speed = 3.0f + 0.1f * static_cast<float>(i);
    fish.rot_speed = 2.0f;
    state->fishes.push_back(fish);
  }
  state->settings.rampedNeighbourDistance = 2.0f;
  state->settings.deltaTime = 1.0f / 60.0f;
  state->predators = {PredatorData::make({1.0f, 1.0f, 1.0f}, 3.0f)};
  std::vector<FishData> expected = state->fishes;
  constexpr int kSteps = 12;
  for (int i = 0; i < kSteps; ++i)
    for (int f = 0; f < static_cast<int>(expected.size()); ++f)
      FlockSteering::StepOne(expected, f, state->settings, {}, state->predators);

  std::shared_ptr<ThreadProcess> worker = ThreadManager::DoTask(
      [state] {
        if (state->stepsRun < kSteps) state->RunStep();
      },
      &world);
  ASSERT_TRUE(eventually([&] {
    world.step(flock_test::kFrame);
    std::lock_guard<std::mutex> guard(state->lock);
    return state->stepsRun == kSteps;
  }));
  ThreadManager::EndTask(worker);
  ASSERT_TRUE(eventually([&] { return worker->finished(); }));
  std::lock_guard<std::mutex> guard(state->lock);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(state->fishes[i].position, expected[i].position) << "fish " << i;
    EXPECT_EQ(state->fishes[i].speedIncreaser, expected[i].speedIncreaser) << "fish " << i;
  }
}

TEST_F(ThreadManagerTest, ANewTaskRunsTwiceAtOnceAndThenOncePerWakeUpOrTimeout) {
  std::atomic<int> runs{0};
  std::shared_ptr<ThreadProcess> process = ThreadManager::DoTask([&runs] { ++runs; }, &world);
  // Signalled at creation: the second run follows the first without any wake-up.
  EXPECT_TRUE(eventually([&] { return runs.load() >= 2; }));
  // With no frame at all, the 100 ms wait still lets it run again.
  const int seen = runs.load();
  EXPECT_TRUE(eventually([&] { return runs.load() > seen; }));
  ThreadManager::EndTask(process);
  EXPECT_TRUE(eventually([&] { return process->finished(); }));
  const int final = runs.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(runs.load(), final);
  ASSERT_TRUE(ThreadManager::singleton);
  EXPECT_EQ(ThreadManager::singleton->processCount(), 0u);
}

TEST_F(ThreadManagerTest, EndingATaskLetsTheRunningWorkItemFinish) {
  std::atomic<bool> inside{false};
  std::atomic<bool> release{false};
  std::atomic<int> finishedItems{0};
  std::shared_ptr<ThreadProcess> process = ThreadManager::DoTask(
      [&] {
        inside = true;
        while (!release) std::this_thread::yield();
        ++finishedItems;
      },
      &world);
  ASSERT_TRUE(eventually([&] { return inside.load(); }));
  ThreadManager::EndTask(process);
  EXPECT_FALSE(process->finished());
  release = true;
  ASSERT_TRUE(eventually([&] { return process->finished(); }));
  EXPECT_EQ(finishedItems.load(), 1);
}

TEST_F(ThreadManagerTest, ASceneUnloadStopsEveryTaskAndTheManagerOutlivesIt) {
  world.addScene("Sea", [](sc::World&, sc::Scene&) {});
  world.addScene("Shore", [](sc::World&, sc::Scene&) {});
  world.loadScene("Sea");
  world.step(flock_test::kFrame);
  std::shared_ptr<ThreadProcess> first = ThreadManager::DoTask([] {}, &world);
  std::shared_ptr<ThreadProcess> second = ThreadManager::DoTask([] {}, &world);
  world.step(flock_test::kFrame);  // the manager starts listening
  world.loadScene("Shore");
  world.step(flock_test::kFrame);
  EXPECT_FALSE(first->running);
  EXPECT_FALSE(second->running);
  ASSERT_TRUE(ThreadManager::singleton);
  EXPECT_EQ(ThreadManager::singleton->processCount(), 0u);
  EXPECT_TRUE(eventually([&] { return first->finished() && second->finished(); }));
}

}  // namespace
