/*
 * Builds the lock from owner_ and depth_, guarded by stateMutex_, which is held for the
 * bookkeeping and not while a caller owns the lock. Threads that want the lock sleep on released_
 * until depth_ is 0. Threads in wait() sleep on pulsed_ until their own Waiter is marked, then
 * compete for the lock like the others. Methods ending in Locked expect stateMutex_ to be held.
 */
#include "engine/threads/MonitorLock.h"

#include "engine/core/Log.h"

namespace sc {

MonitorLock::Guard::Guard(MonitorLock& lock) : lock_(lock) { lock_.enter(); }

MonitorLock::Guard::~Guard() { lock_.exit(); }

void MonitorLock::enter() {
  std::unique_lock state(stateMutex_);
  if (heldByCurrentThreadLocked()) {
    ++depth_;
    return;
  }
  released_.wait(state, [this] { return depth_ == 0; });
  owner_ = std::this_thread::get_id();
  depth_ = 1;
}

bool MonitorLock::tryEnter(std::chrono::milliseconds timeout) {
  std::unique_lock state(stateMutex_);
  if (heldByCurrentThreadLocked()) {
    ++depth_;
    return true;
  }
  if (!released_.wait_for(state, timeout, [this] { return depth_ == 0; })) return false;
  owner_ = std::this_thread::get_id();
  depth_ = 1;
  return true;
}

void MonitorLock::exit() {
  std::unique_lock state(stateMutex_);
  if (!requireHeldLocked("exit")) return;
  if (--depth_ > 0) return;
  owner_ = {};
  state.unlock();
  released_.notify_one();
}

bool MonitorLock::isHeldByCurrentThread() const {
  std::lock_guard state(stateMutex_);
  return heldByCurrentThreadLocked();
}

void MonitorLock::wait() {
  std::unique_lock state(stateMutex_);
  if (!requireHeldLocked("wait")) return;
  waitLocked(state, std::nullopt);
}

bool MonitorLock::waitFor(std::chrono::milliseconds timeout) {
  std::unique_lock state(stateMutex_);
  if (!requireHeldLocked("waitFor")) return false;
  return waitLocked(state, timeout);
}

void MonitorLock::pulse() {
  std::lock_guard state(stateMutex_);
  if (!requireHeldLocked("pulse") || waiters_.empty()) return;
  // Marking and removing the front waiter together makes a second pulse reach the next one. All
  // waiters share pulsed_, so notify_all is needed: notify_one could wake a thread whose flag is
  // still false, and the chosen one would sleep on.
  waiters_.front()->pulsed = true;
  waiters_.pop_front();
  pulsed_.notify_all();
}

void MonitorLock::pulseAll() {
  std::lock_guard state(stateMutex_);
  if (!requireHeldLocked("pulseAll")) return;
  for (Waiter* waiter : waiters_) waiter->pulsed = true;
  waiters_.clear();
  pulsed_.notify_all();
}

bool MonitorLock::waitLocked(std::unique_lock<std::mutex>& state,
                             std::optional<std::chrono::milliseconds> timeout) {
  // A thread that entered three times gives up all three levels here and gets depth 3 back below,
  // so its later exits still match.
  const int heldDepth = depth_;
  Waiter self;
  // The list points at a local variable, so the entry must be gone before this returns. A pulse
  // removes it, and the timeout branch removes it otherwise.
  waiters_.push_back(&self);
  owner_ = {};
  depth_ = 0;
  released_.notify_one();

  const auto wasPulsed = [&self] { return self.pulsed; };
  if (timeout) {
    if (!pulsed_.wait_for(state, *timeout, wasPulsed)) waiters_.remove(&self);
  } else {
    pulsed_.wait(state, wasPulsed);
  }

  // The pulsing thread still holds the lock at this point, so a pulsed waiter goes on only after
  // that thread exits or waits. This part has no time limit, so waitFor can last longer than its
  // timeout.
  released_.wait(state, [this] { return depth_ == 0; });
  owner_ = std::this_thread::get_id();
  depth_ = heldDepth;
  return self.pulsed;
}

bool MonitorLock::heldByCurrentThreadLocked() const {
  return depth_ > 0 && owner_ == std::this_thread::get_id();
}

bool MonitorLock::requireHeldLocked(const char* operation) const {
  if (heldByCurrentThreadLocked()) return true;
  log::error("MonitorLock::{} called by a thread that does not hold the lock; ignored", operation);
  return false;
}

}  // namespace sc
