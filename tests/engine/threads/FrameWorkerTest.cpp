// The pattern the flock relies on: one looping task per school, woken by the main thread once a
// frame through an auto-reset event, never waiting more than 100 ms, and stopped by a flag. The
// school frees its fish array only after the worker acknowledged the stop; run under ASan, any
// step touching a freed array fails the test.

#include "engine/threads/AutoResetEvent.h"
#include "engine/threads/ThreadPool.h"

#include "tests/engine/threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace sc {
namespace {

using namespace std::chrono_literals;

class SchoolWorker {
 public:
  SchoolWorker(ThreadPool& pool, int fishCount) : fish_(std::make_unique<std::vector<float>>(fishCount, 0.0f)) {
    std::vector<float>* fish = fish_.get();
    done_ = pool.enqueue([this, fish] {
      while (running_) {
        for (float& position : *fish) position += 0.25f;
        ++steps_;
        wake_.waitFor(100ms);
      }
    });
  }

  void wake() { wake_.set(); }
  int steps() const { return steps_; }

  // Stops the loop, waits for the worker to leave it, and only then frees the array.
  bool stopAndRelease() {
    running_ = false;
    wake_.set();
    const bool acknowledged = done_.wait() == TaskOutcome::Completed;
    fish_.reset();
    return acknowledged;
  }

 private:
  std::unique_ptr<std::vector<float>> fish_;
  std::atomic<bool> running_{true};
  AutoResetEvent wake_{true};
  std::atomic<int> steps_{0};
  TaskHandle done_;
};

TEST(FrameWorker, SchoolsRebuiltRepeatedlyNeverTouchAFreedArray) {
  ThreadPool pool(0, 4);
  for (int rebuild = 0; rebuild < 5; ++rebuild) {
    std::vector<std::unique_ptr<SchoolWorker>> schools;
    for (int s = 0; s < 3; ++s) schools.push_back(std::make_unique<SchoolWorker>(pool, 100000 + 1000 * s));
    for (int frame = 0; frame < 20; ++frame) {
      std::this_thread::sleep_for(1ms);
      for (auto& school : schools) school->wake();
    }
    // Stopping right after a wake-up, so a step is most likely under way on each worker.
    for (auto& school : schools) {
      EXPECT_GT(school->steps(), 0);
      EXPECT_TRUE(school->stopAndRelease());
    }
  }
}

TEST(FrameWorker, WorkerStillStepsWhenNoFrameWakesIt) {
  ThreadPool pool(0, 1);
  SchoolWorker school(pool, 10);
  EXPECT_TRUE(test::waitUntil([&] { return school.steps() >= 4; }));
  EXPECT_TRUE(school.stopAndRelease());
}

}  // namespace
}  // namespace sc
