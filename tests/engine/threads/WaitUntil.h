#pragma once
// Polls a condition that another thread will make true; the bound is only there so that a broken
// build fails instead of hanging.

#include <chrono>
#include <thread>

namespace sc::test {

template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace sc::test
