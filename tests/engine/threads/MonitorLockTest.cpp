/*
 * Checks a reentrant lock with monitor-style waiting: nesting, mutual exclusion, pulses, timeouts
 * and calls from a thread that does not hold it. Because the holder may enter again, whether the
 * lock is free is asked from a second thread. The pulse test counts its waiters under the lock and
 * polls that count, so it pulses only once both are waiting.
 */
#include "engine/threads/MonitorLock.h"

#include "engine/core/Log.h"
#include "tests/engine/threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace sc {
namespace {

using namespace std::chrono_literals;

// Needs a fresh thread, since a caller holding the lock would simply re-enter. The join makes the
// plain bool readable here, and the exit leaves the lock as it was found.
bool otherThreadCanEnter(MonitorLock& lock, std::chrono::milliseconds timeout) {
  bool entered = false;
  std::thread([&] {
    entered = lock.tryEnter(timeout);
    if (entered) lock.exit();
  }).join();
  return entered;
}

TEST(MonitorLock, IsReentrantAndExcludesOtherThreadsUntilFullyExited) {
  MonitorLock lock;
  lock.enter();
  EXPECT_TRUE(lock.tryEnter(0ms));
  {
    MonitorLock::Guard nested(lock);
    EXPECT_TRUE(lock.isHeldByCurrentThread());
    EXPECT_FALSE(otherThreadCanEnter(lock, 20ms));
  }
  // Two levels remain, from enter and tryEnter, so this exit must not let others in yet.
  lock.exit();
  EXPECT_TRUE(lock.isHeldByCurrentThread());
  EXPECT_FALSE(otherThreadCanEnter(lock, 0ms));
  lock.exit();
  EXPECT_FALSE(lock.isHeldByCurrentThread());
  EXPECT_TRUE(otherThreadCanEnter(lock, 10s));
}

TEST(MonitorLock, KeepsContendingThreadsOutOfEachOther) {
  MonitorLock lock;
  // Plain ints, protected by nothing but the lock: 4 threads times 2000 rounds must give 8000.
  int inside = 0;
  int overlaps = 0;
  int total = 0;
  std::vector<std::jthread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        MonitorLock::Guard outer(lock);
        MonitorLock::Guard inner(lock);
        if (++inside > 1) ++overlaps;
        ++total;
        --inside;
      }
    });
  }
  // Destroying the jthreads joins them, so the counts are final.
  threads.clear();
  EXPECT_EQ(overlaps, 0);
  EXPECT_EQ(total, 8000);
}

TEST(MonitorLock, PulseWakesOneWaiterWhichGetsTheLockBackAtItsDepth) {
  MonitorLock lock;
  int waiting = 0;
  std::atomic<int> woken{0};
  std::atomic<int> depthKept{0};
  auto waiter = [&] {
    MonitorLock::Guard outer(lock);
    MonitorLock::Guard inner(lock);
    ++waiting;
    if (!lock.waitFor(10s)) return;
    ++woken;
    // Two guards mean depth 2: one exit must leave the lock held, and the enter restores the level
    // the guards give back.
    lock.exit();
    if (lock.isHeldByCurrentThread()) ++depthKept;
    lock.enter();
  };
  std::jthread first(waiter);
  std::jthread second(waiter);
  // Both counted themselves under the lock before waiting, and waiting is what lets us in here.
  ASSERT_TRUE(test::waitUntil([&] {
    MonitorLock::Guard guard(lock);
    return waiting == 2;
  }));

  lock.enter();
  lock.pulse();
  lock.exit();
  ASSERT_TRUE(test::waitUntil([&] { return woken == 1; }));
  // Gives a second waiter, woken by mistake, time to show.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(woken, 1);

  {
    MonitorLock::Guard guard(lock);
    lock.pulseAll();
  }
  ASSERT_TRUE(test::waitUntil([&] { return woken == 2; }));
  first.join();
  second.join();
  EXPECT_EQ(depthKept, 2);
}

TEST(MonitorLock, TimedWaitWithoutPulseReturnsFalseHoldingTheLock) {
  MonitorLock lock;
  MonitorLock::Guard guard(lock);
  lock.pulse();  // nobody waits, so this pulse is lost
  EXPECT_FALSE(lock.waitFor(20ms));
  EXPECT_TRUE(lock.isHeldByCurrentThread());
  EXPECT_FALSE(otherThreadCanEnter(lock, 0ms));
}

TEST(MonitorLock, UseWithoutHoldingIsLoggedAndIgnored) {
  log::Capture capture;
  MonitorLock lock;
  lock.exit();
  lock.pulse();
  lock.pulseAll();
  // Nobody pulses, so this returns only if the call is refused.
  lock.wait();
  EXPECT_FALSE(lock.waitFor(10s));
  EXPECT_EQ(capture.count("does not hold the lock"), 5);

  EXPECT_TRUE(lock.tryEnter(0ms));
  EXPECT_FALSE(otherThreadCanEnter(lock, 0ms));
  lock.exit();
}

}  // namespace
}  // namespace sc
