#pragma once
// One worker task: runs its work item, then waits for the next wake-up (or 100 ms at most), until
// stopped. The task keeps itself alive while its loop runs, so ending it never waits for the
// worker.

#include "engine/threads/AutoResetEvent.h"
#include "engine/threads/ThreadPool.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace FishFlock {

class ThreadProcess : public std::enable_shared_from_this<ThreadProcess> {
 public:
  static constexpr std::chrono::milliseconds kWakeTimeout{100};

  // Queued on the pool at once.
  static std::shared_ptr<ThreadProcess> Start(std::function<void()> callback, sc::ThreadPool& pool);

  explicit ThreadProcess(std::function<void()> callback);

  std::atomic<bool> running{true};
  std::function<void()> callback;
  // Created signalled, so a new task runs its work item twice in quick succession.
  sc::AutoResetEvent AutoEvt{true};

  void Stop() { running = false; }
  // Work items run so far.
  int runs() const { return runs_.load(); }
  // True once the loop has returned.
  bool finished() const { return finished_.load(); }

 private:
  void Loop(std::stop_token stop);

  std::atomic<int> runs_{0};
  std::atomic<bool> finished_{false};
};

}  // namespace FishFlock
