/*
 * Checks the worker threads that step schools: that they give the same fish as a plain scan on the
 * main thread, how often a task runs, and how it ends. A task starts with DoTask, runs again after
 * a wake-up or a timeout, and stops after EndTask or a scene unload. Stopping is a request: the
 * work item in progress is completed first, so the tests wait for finished() before they rely on
 * the thread being done. What both threads touch is either atomic or, as in SchoolState, read
 * under its lock.
 */
#include "FlockFixture.h"
#include "SchoolSamples.h"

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
  // The condition is tried before the clock is looked at, so one that already holds succeeds at
  // once. It is called again and again and may do work itself, such as stepping the world.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Steps `state` on a worker `steps` times, as the school's task does once per frame.
void stepOnAWorker(sc::World& world, const std::shared_ptr<SchoolState>& state, int steps) {
  // The task holds its own shared_ptr, so the state lives as long as the worker may use it.
  std::shared_ptr<ThreadProcess> worker = ThreadManager::DoTask(
      [state, steps] {
        // Timeouts can run the task more often than there are frames. The check stops it at
        // exactly `steps`, so the wait for equality below cannot be overshot.
        if (state->stepsRun < steps) state->RunStep();
      },
      &world);
  ASSERT_TRUE(eventually([&] {
    // The frame is stepped before the lock is taken, so the main thread does not hold the school's
    // lock while the world does its work.
    world.step(flock_test::kFrame);
    std::lock_guard<std::mutex> guard(state->lock);
    return state->stepsRun == steps;
  }));
  // Waiting for the end makes sure no work item still uses the school when the caller compares it.
  ThreadManager::EndTask(worker);
  ASSERT_TRUE(eventually([&] { return worker->finished(); }));
}

TEST_F(ThreadManagerTest, AWorkerStepsTheSchoolExactlyAsTheMainThreadScanDoes) {
  std::vector<FishData> small;
  // Five fish to a row, each a little higher and faster than the last: fish 7 is at (0.6, 0.7,
  // 0.2) with speed 3.7. As no two are alike, a mix-up of indices would show.
  for (int i = 0; i < 25; ++i) {
    FishData fish;
    fish.position = {0.3f * static_cast<float>(i % 5), 0.1f * static_cast<float>(i), 0.2f * static_cast<float>(i / 5)};
    fish.velocity = {0.0f, 0.0f, 1.0f};
    fish.speed = 3.0f + 0.1f * static_cast<float>(i);
    fish.rot_speed = 2.0f;
    small.push_back(fish);
  }
  struct School {
    const char* what;
    std::vector<FishData> fishes;
  };
  // The large school is looked up in the grid.
  const School schools[] = {{"a small school", small},
                            {"a large school", flock_test::scatteredSchool(3000, {20.0f, 15.0f, 20.0f}, 6)}};
  constexpr int kSteps = 6;
  for (const School& school : schools) {
    auto state = std::make_shared<SchoolState>();
    state->fishes = school.fishes;
    state->settings.rampedNeighbourDistance = 2.0f;
    state->settings.deltaTime = 1.0f / 60.0f;
    state->predators = {PredatorData::make({1.0f, 1.0f, 1.0f}, 3.0f)};
    // The expected fish are stepped on a copy before the worker starts, from the same settings and
    // predators, so nothing is shared while the scan runs.
    std::vector<FishData> expected = school.fishes;
    flock_test::scanSteps(expected, state->settings, {}, state->predators, kSteps);
    stepOnAWorker(world, state, kSteps);
    std::lock_guard<std::mutex> guard(state->lock);
    flock_test::expectSameFish(state->fishes, expected, school.what);
  }
}

TEST_F(ThreadManagerTest, ANewTaskRunsTwiceAtOnceAndThenOncePerWakeUpOrTimeout) {
  std::atomic<int> runs{0};
  std::shared_ptr<ThreadProcess> process = ThreadManager::DoTask([&runs] { ++runs; }, &world);
  // Signalled at creation: the second run follows the first without any wake-up.
  EXPECT_TRUE(eventually([&] { return runs.load() >= 2; }));
  // With no frame at all, the 100 ms wait still lets it run again.
  const int seen = runs.load();
  // No frame is stepped in this test, so a further run can only come from the timeout.
  EXPECT_TRUE(eventually([&] { return runs.load() > seen; }));
  ThreadManager::EndTask(process);
  EXPECT_TRUE(eventually([&] { return process->finished(); }));
  // Read after the thread has finished, so the count must stay put. The pause of 150 ms is longer
  // than the 100 ms wait, enough for a loop still alive to run again.
  const int final = runs.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(runs.load(), final);
  ASSERT_TRUE(ThreadManager::singleton);
  // EndTask alone took the process off the manager's list, with no frame stepped in between.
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
  // Without this wait the task could be ended before its first item began, and there would be no
  // running work to test.
  ASSERT_TRUE(eventually([&] { return inside.load(); }));
  ThreadManager::EndTask(process);
  // The item is still spinning on `release`, so the thread cannot have finished, and EndTask has
  // returned without waiting for it.
  EXPECT_FALSE(process->finished());
  release = true;
  ASSERT_TRUE(eventually([&] { return process->finished(); }));
  // The second run a new task otherwise gets at once is dropped: after EndTask no new item starts.
  EXPECT_EQ(finishedItems.load(), 1);
}

TEST_F(ThreadManagerTest, ASceneUnloadStopsEveryTaskAndTheManagerOutlivesIt) {
  world.addScene("Sea", [](sc::World&, sc::Scene&) {});
  world.addScene("Shore", [](sc::World&, sc::Scene&) {});
  world.loadScene("Sea");
  world.step(flock_test::kFrame);
  // Empty tasks are enough, as this test is about their threads being stopped and not about their
  // work.
  std::shared_ptr<ThreadProcess> first = ThreadManager::DoTask([] {}, &world);
  std::shared_ptr<ThreadProcess> second = ThreadManager::DoTask([] {}, &world);
  world.step(flock_test::kFrame);  // the manager starts listening
  world.loadScene("Shore");
  world.step(flock_test::kFrame);
  // The unload clears `running` within the frame, but the threads leave their loops in their own
  // time, which is why finished() is polled at the end.
  EXPECT_FALSE(first->running);
  EXPECT_FALSE(second->running);
  ASSERT_TRUE(ThreadManager::singleton);
  EXPECT_EQ(ThreadManager::singleton->processCount(), 0u);
  EXPECT_TRUE(eventually([&] { return first->finished() && second->finished(); }));
}

}  // namespace
