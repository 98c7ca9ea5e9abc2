/*
 * Owns the coroutine frames of started routines and resumes them when their waits are over. start
 * runs a routine up to its first wait; after that resumeDue polls the waits by frame, time,
 * predicate or child, and wake handles the external ones. Stop requests are flags in the shared
 * state, usually acted on when the entry is next visited. Finished entries become empty slots that
 * resumeDue sweeps at its end.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/ObjectRegistry.h"

#include <algorithm>

namespace sc {

RoutineScheduler::~RoutineScheduler() { stopAll(); }

RoutineHandle RoutineScheduler::start(Routine routine, Handle owner) {
  if (!routine.valid()) return {};
  Routine::Handle handle = routine.release();
  handle.promise().scheduler = this;
  handle.promise().owner = owner;
  RoutineHandle result(handle.promise().state);
  entries_.push_back({handle, owner, time_.frameCount});
  const std::size_t index = entries_.size() - 1;
  // A finished entry stays as an empty slot until the next routine stage sweeps it, so indices
  // held by a routine stage in progress stay valid.
  if (!resume(entries_[index])) finish(entries_[index]);
  return result;
}

bool RoutineScheduler::ownerAlive(Handle owner) const {
  // A null owner means the routine belongs to no object and is not ended by one dying.
  return owner.isNull() || ObjectRegistry::resolve(owner) != nullptr;
}

bool RoutineScheduler::isDue(const Entry& entry) const {
  // Holds back a routine that already ran this frame, including one that wake resumed before the
  // routine stage.
  if (time_.frameCount <= entry.suspendedFrame) return false;
  const detail::WaitCondition& wait = entry.handle.promise().wait;
  using Kind = detail::WaitCondition::Kind;
  switch (wait.kind) {
    case Kind::None:
    case Kind::NextFrame:
      return true;
    case Kind::ScaledUntil:
      return time_.time >= wait.until;
    case Kind::RealUntil:
      return time_.unscaledTime >= wait.until;
    case Kind::Predicate:
      return wait.predicate() != wait.invert;
    case Kind::Child:
      return wait.child->done || wait.child->stopRequested;
    case Kind::External:
      return false;
  }
  return true;
}

bool RoutineScheduler::resume(Entry& entry) {
  Routine::Handle handle = entry.handle;
  const auto state = handle.promise().state;
  if (state->stopRequested || !ownerAlive(entry.owner)) return false;
  // Cleared so that the next awaiter sets a fresh wait, and so that finish finds no old child to
  // stop once the routine has ended.
  handle.promise().wait = {};
  handle.resume();  // may start routines, which grows entries_: do not touch `entry` after this
  return !handle.done() && !state->stopRequested;
}

void RoutineScheduler::finish(Entry& entry) {
  auto& promise = entry.handle.promise();
  // Stopping a parent passes down the chain: the child is marked here, and its own finish marks
  // the routine it awaits.
  if (promise.wait.kind == detail::WaitCondition::Kind::Child) promise.wait.child->stopRequested = true;
  promise.state->done = true;
  entry.handle.destroy();
  entry.handle = {};
}

void RoutineScheduler::resumeDue() {
  // Fixed before the loop: routines started during this pass have already run up to their first
  // wait in start.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].handle) continue;
    auto state = entries_[i].handle.promise().state;
    if (state->stopRequested || !ownerAlive(entries_[i].owner)) {
      finish(entries_[i]);
      continue;
    }
    if (!isDue(entries_[i])) continue;
    const bool keep = resume(entries_[i]);
    if (keep)
      entries_[i].suspendedFrame = time_.frameCount;
    else
      finish(entries_[i]);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void RoutineScheduler::wake(const std::shared_ptr<detail::RoutineState>& state) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Routine::Handle handle = entries_[i].handle;
    if (!handle || handle.promise().state != state) continue;
    if (handle.promise().wait.kind != detail::WaitCondition::Kind::External) return;
    const bool keep = resume(entries_[i]);
    if (keep)
      entries_[i].suspendedFrame = time_.frameCount;
    else
      finish(entries_[i]);
    return;
  }
}

void RoutineScheduler::stopAllOf(Handle owner) {
  // Just marks them, because the caller may be one of these routines, and destroying a coroutine
  // frame while it executes is undefined. resumeDue frees them later.
  for (auto& entry : entries_)
    if (entry.handle && entry.owner == owner) entry.handle.promise().state->stopRequested = true;
}

void RoutineScheduler::stopAll() {
  // Unlike stopAllOf, this destroys the frames at once, so it must not be called from inside a
  // running routine.
  for (auto& entry : entries_)
    if (entry.handle) finish(entry);
  entries_.clear();
}

std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
    return e.handle && !e.handle.promise().state->stopRequested;
  }));
}

}  // namespace sc
