#include "app/StopSignal.h"

#include <atomic>
#include <csignal>

namespace sc {

namespace {

// Written from the signal handler: it must be lock-free to be async-signal-safe.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void requestStop(int) { stopRequested.store(true, std::memory_order_relaxed); }

void handle(int signalNumber) {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void StopSignal::install() {
  stopRequested.store(false);
  handle(SIGINT);
  handle(SIGTERM);
}

bool StopSignal::raised() { return stopRequested.load(std::memory_order_relaxed); }

}  // namespace sc
