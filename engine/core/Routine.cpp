/*
 * Connects co_await to the scheduler: an awaiter stores a wait condition in the suspended
 * routine's promise, and RoutineScheduler later tests it to decide when to resume. The wait
 * functions build such conditions through makeWait, and awaiting a Routine starts it as a child. A
 * Routine owns its coroutine frame until release() hands the frame to the scheduler.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

#include <exception>

namespace sc {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing is the way to learn the exception's type here. Since the exception is swallowed,
    // the coroutine goes on to its final suspend point and the scheduler retires it as finished.
    throw;
  } catch (const std::exception& e) {
    log::error("error: a routine stopped on an exception: {}", e.what());
  } catch (...) {
    log::error("error: a routine stopped on an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  promise_type& parentPromise = parent.promise();
  // Copied first, because release() empties handle_ and the child's frame may be gone when start()
  // returns.
  auto childState = handle_.promise().state;
  RoutineHandle child = parentPromise.scheduler->start(Routine(release()), parentPromise.owner);
  if (!child.running()) return false;  // finished at once: carry on without a frame's pause
  parentPromise.wait = {};
  parentPromise.wait.kind = detail::WaitCondition::Kind::Child;
  parentPromise.wait.child = std::move(childState);
  return true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
  auto& promise = handle.promise();
  promise.wait = std::move(condition);
  using Kind = detail::WaitCondition::Kind;
  // Turns a duration into a deadline: waitSeconds(1.5) awaited at scaled time 10 stores 11.5.
  if (promise.wait.kind == Kind::ScaledUntil) promise.wait.until += promise.scheduler->scaledNow();
  if (promise.wait.kind == Kind::RealUntil) promise.wait.until += promise.scheduler->realNow();
}

namespace {
WaitAwaiter makeWait(detail::WaitCondition::Kind kind, double until = 0.0, std::function<bool()> predicate = {},
                     bool invert = false) {
  WaitAwaiter awaiter;
  awaiter.condition.kind = kind;
  awaiter.condition.until = until;
  awaiter.condition.predicate = std::move(predicate);
  awaiter.condition.invert = invert;
  return awaiter;
}
}  // namespace

WaitAwaiter waitSeconds(float seconds) { return makeWait(detail::WaitCondition::Kind::ScaledUntil, seconds); }
WaitAwaiter waitRealSeconds(float seconds) { return makeWait(detail::WaitCondition::Kind::RealUntil, seconds); }
WaitAwaiter nextFrame() { return makeWait(detail::WaitCondition::Kind::NextFrame); }
WaitAwaiter waitUntil(std::function<bool()> predicate) {
  return makeWait(detail::WaitCondition::Kind::Predicate, 0.0, std::move(predicate));
}
WaitAwaiter waitWhile(std::function<bool()> predicate) {
  return makeWait(detail::WaitCondition::Kind::Predicate, 0.0, std::move(predicate), true);
}

}  // namespace sc
