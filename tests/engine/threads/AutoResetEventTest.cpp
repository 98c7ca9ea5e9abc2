/*
 * Checks that a set is remembered until one wait takes it, that repeated sets merge, and that
 * waits work across threads. Threads are declared after the event and the counters they use, so
 * they are joined before those are destroyed.
 */
#include "engine/threads/AutoResetEvent.h"

#include "tests/engine/threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace sc {
namespace {

using namespace std::chrono_literals;

TEST(AutoResetEvent, SignalIsTakenByOneWaitOnly) {
  struct Case {
    const char* name;
    bool initiallySignalled;
    int sets;
    bool resetAfterwards;
    bool firstWaitSucceeds;
  };
  const Case cases[] = {
      {"fresh event is closed", false, 0, false, false},
      {"created signalled", true, 0, false, true},
      {"set before any wait is remembered", false, 1, false, true},
      {"sets before a wait collapse into one", false, 3, false, true},
      {"reset closes a pending set", false, 2, true, false},
      {"reset closes the initial signal", true, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoResetEvent event(c.initiallySignalled);
    for (int i = 0; i < c.sets; ++i) event.set();
    if (c.resetAfterwards) event.reset();
    EXPECT_EQ(event.waitFor(0ms), c.firstWaitSucceeds);
    // A zero timeout only polls. The second poll must fail in every case, since the first has
    // taken any signal there was.
    EXPECT_FALSE(event.waitFor(0ms));
  }
}

TEST(AutoResetEvent, TimedWaitWithoutSetReturnsFalse) {
  AutoResetEvent event;
  EXPECT_FALSE(event.waitFor(30ms));
  EXPECT_FALSE(event.waitFor(-5ms));
}

TEST(AutoResetEvent, EachSetReleasesExactlyOneOfTwoWaiters) {
  AutoResetEvent event;
  std::atomic<int> released{0};
  auto waiter = [&] {
    // The limit lets the thread end, and the join with it, if a signal never arrives.
    if (event.waitFor(10s)) ++released;
  };
  std::jthread first(waiter);
  std::jthread second(waiter);

  // No need to wait until the threads are blocked: an early set stays pending for whichever waits
  // first.
  event.set();
  ASSERT_TRUE(test::waitUntil([&] { return released == 1; }));
  // Gives a wrongly released second waiter time to show up in the count.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(released, 1);

  event.set();
  ASSERT_TRUE(test::waitUntil([&] { return released == 2; }));
}

TEST(AutoResetEvent, UntimedWaitReturnsAfterSetFromAnotherThread) {
  AutoResetEvent event;
  std::atomic<bool> woke{false};
  std::jthread waiter([&] {
    event.wait();
    woke = true;
  });
  event.set();
  EXPECT_TRUE(test::waitUntil([&] { return woke.load(); }));
}

}  // namespace
}  // namespace sc
