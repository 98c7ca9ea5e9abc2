#pragma once
// What the caller keeps of a task given to the ThreadPool: a way to learn how it ended.

#include <chrono>
#include <future>
#include <optional>

namespace sc {

enum class TaskOutcome {
  Completed,  // returned normally
  Failed,     // threw; the pool logged what
  Dropped,    // never ran: the pool shut down first, or the task was refused
};

class TaskHandle {
 public:
  // An empty handle, as if its task had been dropped.
  TaskHandle() = default;
  explicit TaskHandle(std::shared_future<TaskOutcome> outcome);

  // A finished task's callable has already been destroyed, so whatever it captured is released.
  bool isFinished() const;
  TaskOutcome wait() const;
  // Nothing if the task is still queued or running after timeout.
  std::optional<TaskOutcome> waitFor(std::chrono::milliseconds timeout) const;

 private:
  std::shared_future<TaskOutcome> outcome_;
};

}  // namespace sc
