#pragma once
// A re-entrant lock with a condition attached: the owning thread may enter again (each enter needs
// its exit), and may wait inside the lock until another thread pulses it. Waiting gives the lock up
// completely and takes it back, at the same depth, before returning.
//
// Misuse (exit, wait or pulse from a thread that does not hold the lock) logs an error and does
// nothing, so a mistake shows in the log instead of corrupting the owner.

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

namespace sc {

class MonitorLock {
 public:
  // Holds the lock for its lifetime.
  class Guard {
   public:
    explicit Guard(MonitorLock& lock);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    MonitorLock& lock_;
  };

  MonitorLock() = default;
  MonitorLock(const MonitorLock&) = delete;
  MonitorLock& operator=(const MonitorLock&) = delete;

  void enter();
  // True if the lock was taken before timeout ran out (a zero or negative timeout only tries once).
  bool tryEnter(std::chrono::milliseconds timeout);
  void exit();
  bool isHeldByCurrentThread() const;

  // Releases the lock until pulsed, then takes it back.
  void wait();
  // Like wait(), but stops waiting for a pulse after timeout; the lock is held again either way.
  // True if pulsed.
  bool waitFor(std::chrono::milliseconds timeout);
  // Wakes the longest-waiting thread in wait(); a pulse with nobody waiting is lost.
  void pulse();
  // Wakes every thread waiting at the time of the call.
  void pulseAll();

 private:
  struct Waiter {
    bool pulsed = false;
  };

  // No timeout waits for a pulse indefinitely.
  bool waitLocked(std::unique_lock<std::mutex>& state, std::optional<std::chrono::milliseconds> timeout);
  bool heldByCurrentThreadLocked() const;
  bool requireHeldLocked(const char* operation) const;

  mutable std::mutex stateMutex_;
  std::condition_variable released_;
  std::condition_variable pulsed_;
  std::thread::id owner_;
  int depth_ = 0;
  std::list<Waiter*> waiters_;
};

}  // namespace sc
