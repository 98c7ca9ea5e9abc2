#pragma once
// A wake-up signal that lets exactly one waiting thread through per set and closes again behind it.
// A set with nobody waiting stays open until the next wait; sets that arrive before anyone takes
// the signal collapse into one.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace sc {

class AutoResetEvent {
 public:
  explicit AutoResetEvent(bool initiallySignalled = false);
  AutoResetEvent(const AutoResetEvent&) = delete;
  AutoResetEvent& operator=(const AutoResetEvent&) = delete;

  void set();
  void reset();

  // Blocks until signalled, then closes the signal again.
  void wait();
  // Like wait(), but gives up after timeout (a negative timeout only polls). True if signalled.
  bool waitFor(std::chrono::milliseconds timeout);

 private:
  std::mutex mutex_;
  std::condition_variable signalledChanged_;
  bool signalled_;
};

}  // namespace sc
