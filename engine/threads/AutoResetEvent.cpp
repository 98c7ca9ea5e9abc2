/*
 * Keeps one flag under a mutex: set() raises it and wakes one waiter, and a wait that finds it
 * raised lowers it before releasing the mutex, so two threads cannot take the same signal.
 */
#include "engine/threads/AutoResetEvent.h"

namespace sc {

AutoResetEvent::AutoResetEvent(bool initiallySignalled) : signalled_(initiallySignalled) {}

void AutoResetEvent::set() {
  {
    std::lock_guard lock(mutex_);
    signalled_ = true;
  }
  signalledChanged_.notify_one();
}

void AutoResetEvent::reset() {
  std::lock_guard lock(mutex_);
  signalled_ = false;
}

void AutoResetEvent::wait() {
  std::unique_lock lock(mutex_);
  signalledChanged_.wait(lock, [this] { return signalled_; });
  signalled_ = false;
}

bool AutoResetEvent::waitFor(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!signalledChanged_.wait_for(lock, timeout, [this] { return signalled_; })) return false;
  signalled_ = false;
  return true;
}

}  // namespace sc
