/*
 * Checks how an event delivers a raise to its subscribers and how a subscription ends. Handlers
 * run in the order they subscribed, and changes made by a handler while a raise is running are the
 * delicate part: an added one waits for the next raise, a removed one is skipped at once.
 */
#include "engine/core/Event.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sc {
namespace {

TEST(Event, RaiseCallsHandlersInSubscriptionOrderWithArguments) {
  Event<int, const std::string&> caught;
  std::vector<std::string> calls;
  auto a = caught.subscribe([&](int n, const std::string& s) { calls.push_back(fmt::format("a{}{}", n, s)); });
  auto b = caught.subscribe([&](int n, const std::string& s) { calls.push_back(fmt::format("b{}{}", n, s)); });
  caught.raise(3, "fish");
  EXPECT_EQ(calls, (std::vector<std::string>{"a3fish", "b3fish"}));

  Event<> nobody;
  nobody.raise();  // no subscriber: nothing happens
  EXPECT_EQ(nobody.listenerCount(), 0u);
}

TEST(Event, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
  Event<> event;
  int late = 0;
  std::vector<Connection> keep;
  // Every run adds one more counter: the first raise adds one and counts nothing, the second calls
  // that one and adds another, so late is 1 and not 2.
  keep.push_back(event.subscribe([&] { keep.push_back(event.subscribe([&] { ++late; })); }));
  event.raise();
  EXPECT_EQ(late, 0);
  event.raise();
  EXPECT_EQ(late, 1);
}

TEST(Event, HandlerDisconnectedDuringRaiseIsNotCalled) {
  Event<> event;
  std::vector<std::string> calls;
  // Declared before the first handler, which captures it by reference, and filled in afterwards so
  // that its handler comes second.
  Connection second;
  auto first = event.subscribe([&] {
    calls.push_back("first");
    second.disconnect();
  });
  second = event.subscribe([&] { calls.push_back("second"); });
  auto third = event.subscribe([&] { calls.push_back("third"); });
  event.raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(event.listenerCount(), 2u);
}

TEST(Event, HandlerMayDisconnectItselfAndNestedRaisesWork) {
  Event<int> event;
  std::vector<int> seen;
  Connection self;
  self = event.subscribe([&](int n) {
    seen.push_back(n);
    self.disconnect();
    if (n == 1) event.raise(2);  // nested raise while disconnected: not called again
  });
  auto other = event.subscribe([&](int n) { seen.push_back(10 * n); });
  event.raise(1);
  // The outer raise records 1, the nested raise(2) reaches other alone and records 20, then the
  // outer one goes on to other and records 10.
  EXPECT_EQ(seen, (std::vector<int>{1, 20, 10}));
}

TEST(Event, ScopedConnectionLeavesWhenItDies) {
  Event<> event;
  int calls = 0;
  {
    ScopedConnection scoped = event.subscribe([&] { ++calls; });
    event.raise();
  }
  event.raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.listenerCount(), 0u);
}

}  // namespace
}  // namespace sc
