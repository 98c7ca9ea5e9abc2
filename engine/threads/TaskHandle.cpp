/*
 * Reads a task's result through a shared future, which can be asked repeatedly. A handle without a
 * future counts as finished and Dropped, so valid() is checked before each use of the future.
 */
#include "engine/threads/TaskHandle.h"

namespace sc {

TaskHandle::TaskHandle(std::shared_future<TaskOutcome> outcome) : outcome_(std::move(outcome)) {}

bool TaskHandle::isFinished() const {
  return !outcome_.valid() || outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TaskOutcome TaskHandle::wait() const { return outcome_.valid() ? outcome_.get() : TaskOutcome::Dropped; }

std::optional<TaskOutcome> TaskHandle::waitFor(std::chrono::milliseconds timeout) const {
  if (!outcome_.valid()) return TaskOutcome::Dropped;
  if (outcome_.wait_for(timeout) != std::future_status::ready) return std::nullopt;
  return outcome_.get();
}

}  // namespace sc
