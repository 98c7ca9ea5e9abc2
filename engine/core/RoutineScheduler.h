#pragma once
// Runs the routines of one world in the order they were started.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace sc {

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait and keeps it if it did not finish.
  RoutineHandle start(Routine routine, Handle owner);
  void resumeDue();
  // Resumes at once the routine of `state` if it waits to be woken (an external wait); a routine
  // that is gone, stopped or waiting for something else is left alone.
  void wake(const std::shared_ptr<detail::RoutineState>& state);
  void stopAllOf(Handle owner);
  void stopAll();
  std::size_t runningCount() const;

  // Used by awaiters: the current times the waits are measured against.
  double scaledNow() const { return time_.time; }
  double realNow() const { return time_.unscaledTime; }

 private:
  struct Entry {
    Routine::Handle handle;
    Handle owner;
    int suspendedFrame = 0;
  };

  bool isDue(const Entry& entry) const;
  bool ownerAlive(Handle owner) const;
  // Resumes once; returns false when the routine is finished and its entry must go.
  bool resume(Entry& entry);
  static void finish(Entry& entry);

  const Time& time_;
  std::vector<Entry> entries_;
};

}  // namespace sc
