/*
 * Exercises a pool whose worker count moves between a minimum and a maximum: growth under load,
 * retirement, shutdown, refused tasks and failing ones. Each enqueue hands back a handle, and the
 * tests read a task's fate from it as Completed, Failed or Dropped. To control how many workers
 * are busy, tasks either loop until a flag is cleared or wait for one another, and the main thread
 * polls until they are under way.
 */
#include "engine/threads/ThreadPool.h"

#include "engine/core/Log.h"
#include "tests/engine/threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace sc {
namespace {

using namespace std::chrono_literals;

// A task that stays busy until its own flag is cleared, like a per-level worker loop. It also
// honours the pool's stop so that a failed test still shuts down.
struct LongTask {
  std::atomic<bool> started{false};
  std::atomic<bool> keepRunning{true};

  // The task keeps a pointer to this object, so the object has to outlive the task's run.
  ThreadPool::StoppableTask body() {
    return [this](std::stop_token stop) {
      started = true;
      while (keepRunning && !stop.stop_requested()) std::this_thread::sleep_for(1ms);
    };
  }
};

// Runs count tasks that each wait for all the others, so the pool must hold count workers at once.
// A task that never sees the others arrive fails instead of hanging the test.
std::vector<TaskHandle> occupyWorkers(ThreadPool& pool, int count) {
  // Shared by the tasks rather than kept on this stack, because the function returns while they
  // are still counting.
  auto arrived = std::make_shared<std::atomic<int>>(0);
  std::vector<TaskHandle> handles;
  for (int i = 0; i < count; ++i) {
    handles.push_back(pool.enqueue([arrived, count] {
      ++*arrived;
      // The exception turns the handle's outcome into Failed, which callers expecting Completed
      // will notice.
      if (!test::waitUntil([&] { return *arrived >= count; })) throw std::runtime_error("workers never met");
    }));
  }
  return handles;
}

TEST(ThreadPool, RunsEveryTaskAndReportsCompletion) {
  ThreadPool pool(0, 4);
  std::atomic<int> runs{0};
  std::vector<TaskHandle> handles;
  for (int i = 0; i < 50; ++i) handles.push_back(pool.enqueue([&] { ++runs; }));
  for (const TaskHandle& handle : handles) EXPECT_EQ(handle.wait(), TaskOutcome::Completed);
  EXPECT_EQ(runs, 50);
  EXPECT_LE(pool.workerCount(), 4);
}

TEST(ThreadPool, SetLimitsRefusesNonsenseAndKeepsOldLimits) {
  struct Case {
    int min;
    int max;
    bool accepted;
  };
  // A maximum below 1, a negative minimum or a minimum above the maximum is refused; equal limits
  // such as 3..3 are fine. Each refused case must leave the limits of the last accepted one, here
  // 1..8.
  const Case cases[] = {{0, 1, true}, {3, 3, true}, {1, 8, true}, {-1, 2, false},
                        {3, 2, false}, {0, 0, false}, {0, -4, false}};
  ThreadPool pool(0, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    const int oldMin = pool.minWorkers();
    const int oldMax = pool.maxWorkers();
    EXPECT_EQ(pool.setLimits(c.min, c.max), c.accepted);
    EXPECT_EQ(pool.minWorkers(), c.accepted ? c.min : oldMin);
    EXPECT_EQ(pool.maxWorkers(), c.accepted ? c.max : oldMax);
  }

  // A constructor cannot return false, so bad limits are replaced by 0 up to the processor count.
  ThreadPool fallback(5, 1);
  EXPECT_EQ(fallback.minWorkers(), 0);
  EXPECT_EQ(fallback.maxWorkers(), ThreadPool::processorCount());
}

TEST(ThreadPool, RaisingTheMinimumStartsWorkersAtOnce) {
  ThreadPool pool(0, 4);
  EXPECT_EQ(pool.workerCount(), 0);
  ASSERT_TRUE(pool.setLimits(3, 4));
  EXPECT_EQ(pool.workerCount(), 3);
}

TEST(ThreadPool, GrowsForLongRunningTasksUpToTheMaximum) {
  // Declared before the pool and so destroyed after it: the pool's tasks point into these objects.
  LongTask first, second, third, fourth;
  ThreadPool pool(0, 3);
  pool.enqueue(first.body());
  pool.enqueue(second.body());
  ASSERT_TRUE(test::waitUntil([&] { return first.started && second.started; }));

  // Both workers are stuck in loops, so this can complete only on a third.
  EXPECT_EQ(pool.enqueue([] {}).waitFor(10s), TaskOutcome::Completed);
  EXPECT_EQ(pool.workerCount(), 3);

  pool.enqueue(third.body());
  ASSERT_TRUE(test::waitUntil([&] { return third.started.load(); }));
  const TaskHandle waiting = pool.enqueue([] {});
  // An empty result means the wait timed out, so the task is still queued behind three busy
  // workers.
  EXPECT_EQ(waiting.waitFor(100ms), std::nullopt) << "ran on a fourth worker";
  EXPECT_EQ(pool.workerCount(), 3);

  // Raising the maximum has to serve a task that is already queued, not just later ones.
  ASSERT_TRUE(pool.setLimits(0, 4));
  EXPECT_EQ(waiting.waitFor(10s), TaskOutcome::Completed);
  EXPECT_EQ(pool.workerCount(), 4);

  pool.enqueue(fourth.body());
  const TaskHandle queuedBehind = pool.enqueue([] {});
  // All four workers are taken by loops now; ending one loop must free its worker for the queue.
  first.keepRunning = false;
  EXPECT_EQ(queuedBehind.waitFor(10s), TaskOutcome::Completed);
  second.keepRunning = third.keepRunning = fourth.keepRunning = false;
}

TEST(ThreadPool, IdleWorkersAboveTheMinimumRetire) {
  // The short idle time lets the two surplus workers go well within the polling bound.
  ThreadPool pool(1, 3, 20ms);
  for (const TaskHandle& handle : occupyWorkers(pool, 3)) EXPECT_EQ(handle.wait(), TaskOutcome::Completed);
  EXPECT_TRUE(test::waitUntil([&] { return pool.workerCount() == 1; }));
  EXPECT_EQ(pool.enqueue([] {}).wait(), TaskOutcome::Completed);
}

TEST(ThreadPool, LoweringTheMaximumRetiresSurplusWorkers) {
  // With 60 s of idle time, workers leaving within the 10 s poll can only be due to the new
  // limits. The count must settle at the maximum of 2, not at the minimum of 1.
  ThreadPool pool(0, 4, 60s);
  for (const TaskHandle& handle : occupyWorkers(pool, 4)) EXPECT_EQ(handle.wait(), TaskOutcome::Completed);
  EXPECT_EQ(pool.workerCount(), 4);
  ASSERT_TRUE(pool.setLimits(1, 2));
  EXPECT_TRUE(test::waitUntil([&] { return pool.workerCount() == 2; }));
}

TEST(ThreadPool, ShutdownStopsRunningTasksJoinsAndDropsQueuedOnes) {
  std::atomic<bool> loopStarted{false};
  std::atomic<bool> loopEnded{false};
  std::atomic<int> queuedRuns{0};
  // A single worker, held by the loop, guarantees that the two later tasks are still queued at
  // shutdown.
  ThreadPool pool(0, 1);
  const TaskHandle loop = pool.enqueue([&](std::stop_token stop) {
    loopStarted = true;
    while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
    loopEnded = true;
  });
  ASSERT_TRUE(test::waitUntil([&] { return loopStarted.load(); }));
  const TaskHandle queuedA = pool.enqueue([&] { ++queuedRuns; });
  const TaskHandle queuedB = pool.enqueue([&] { ++queuedRuns; });

  pool.shutdown();

  EXPECT_TRUE(loopEnded);
  EXPECT_EQ(pool.workerCount(), 0);
  EXPECT_EQ(loop.wait(), TaskOutcome::Completed);
  EXPECT_EQ(queuedA.wait(), TaskOutcome::Dropped);
  EXPECT_EQ(queuedB.wait(), TaskOutcome::Dropped);
  EXPECT_EQ(queuedRuns, 0);
  // Calling it again on a stopped pool must return too.
  pool.shutdown();
}

TEST(ThreadPool, RefusedTasksReportDropped) {
  log::Capture capture;
  ThreadPool pool(0, 1);
  EXPECT_EQ(pool.enqueue(ThreadPool::Task{}).wait(), TaskOutcome::Dropped);
  EXPECT_EQ(pool.enqueue(ThreadPool::StoppableTask{}).wait(), TaskOutcome::Dropped);
  pool.shutdown();
  bool ran = false;
  const TaskHandle late = pool.enqueue([&] { ran = true; });
  EXPECT_TRUE(late.isFinished());
  EXPECT_EQ(late.wait(), TaskOutcome::Dropped);
  EXPECT_FALSE(ran);
  // One line each for the two empty functions and the task that came after shutdown.
  EXPECT_EQ(capture.count("refused"), 3);
  EXPECT_EQ(TaskHandle().wait(), TaskOutcome::Dropped);
}

TEST(ThreadPool, ThrowingTaskIsLoggedAndTheWorkerCarriesOn) {
  log::Capture capture;
  ThreadPool pool(0, 1);
  const TaskHandle standard = pool.enqueue([] { throw std::runtime_error("net snapped"); });
  // Not derived from std::exception, so a handler for that type alone would miss it.
  const TaskHandle odd = pool.enqueue([] { throw 42; });
  std::atomic<bool> ran{false};
  // Runs on the same sole worker, which therefore has to survive both exceptions.
  const TaskHandle after = pool.enqueue([&] { ran = true; });

  EXPECT_EQ(standard.wait(), TaskOutcome::Failed);
  EXPECT_EQ(odd.wait(), TaskOutcome::Failed);
  EXPECT_EQ(after.wait(), TaskOutcome::Completed);
  EXPECT_TRUE(ran);
  EXPECT_EQ(capture.count("a task failed"), 2);
  EXPECT_TRUE(capture.contains("net snapped"));
}

TEST(ThreadPool, FinishedHandleMeansCapturesAreReleased) {
  // Slow to destroy, so that reporting the task finished before releasing it would show.
  struct SlowRelease {
    explicit SlowRelease(std::atomic<bool>& flag) : released(flag) {}
    ~SlowRelease() {
      std::this_thread::sleep_for(50ms);
      released = true;
    }
    std::atomic<bool>& released;
  };
  std::atomic<bool> released{false};
  ThreadPool pool(0, 1);
  auto capture = std::make_shared<SlowRelease>(released);
  // Moved in, so that the task holds the last reference; a copy left in this scope would delay the
  // release past the check.
  const TaskHandle handle = pool.enqueue([capture = std::move(capture)] {});
  EXPECT_EQ(handle.wait(), TaskOutcome::Completed);
  EXPECT_TRUE(released);
}

TEST(ThreadPool, ShutdownFromOwnTaskIsIgnored) {
  log::Capture capture;
  ThreadPool pool(0, 1);
  // Shutdown joins the workers, so a task calling it would wait for its own thread. The call is
  // logged and ignored, and the pool still takes work afterwards.
  EXPECT_EQ(pool.enqueue([&] { pool.shutdown(); }).wait(), TaskOutcome::Completed);
  EXPECT_TRUE(capture.contains("shutdown called from one of the pool's own tasks"));
  EXPECT_EQ(pool.enqueue([] {}).wait(), TaskOutcome::Completed);
}

}  // namespace
}  // namespace sc
