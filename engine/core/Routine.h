#pragma once
// Routines: C++20 coroutines that a behaviour starts to spread work over frames.
//
//   sc::Routine Fisher::celebrate() {
//     co_await sc::waitSeconds(1.0f);      // game time (follows the time scale)
//     co_await sc::waitRealSeconds(0.5f);  // unscaled time
//     co_await sc::nextFrame();
//     co_await sc::waitUntil([this] { return netLanded_; });
//     co_await pullBack();                  // another routine, run to its end
//     if (!co_await tweens.moveTo(transform(), goal, 0.4f)) co_return;  // a tween (TweenHandle.h)
//   }
//   startRoutine(celebrate());
//
// A started routine runs at once up to its first wait; afterwards it is resumed in the routine
// stage of the frame, after every OnUpdate, never twice in one frame and never in the frame it
// suspended. A routine awaiting a tween is the exception: it resumes as the tween ends, in the
// tween stage, exactly where an onComplete callback would run. It stops with its behaviour's
// object (destroyed or deactivated) or on request.

#include "engine/core/Handle.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace sc {

class RoutineScheduler;

namespace detail {

struct RoutineState {
  bool done = false;
  bool stopRequested = false;
};

struct WaitCondition {
  // External: until someone outside the routine wakes it (RoutineScheduler::wake), e.g. a tween's end.
  enum class Kind { None, NextFrame, ScaledUntil, RealUntil, Predicate, Child, External };
  Kind kind = Kind::None;
  double until = 0.0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;
  bool invert = false;
};

}  // namespace detail

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    detail::WaitCondition wait;
    std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();
    sc::Handle owner;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from another one runs it as a child; the parent resumes when it ends.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// What startRoutine returns: tells whether the routine still runs and stops it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

  bool running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopRequested;
  }
  void stop() {
    if (auto s = state_.lock()) s->stopRequested = true;
  }

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

struct WaitAwaiter {
  detail::WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
  void await_resume() const noexcept {}
};

// A wait of 0 or less still yields to the next frame.
WaitAwaiter waitSeconds(float seconds);
WaitAwaiter waitRealSeconds(float seconds);
WaitAwaiter nextFrame();
WaitAwaiter waitUntil(std::function<bool()> predicate);
WaitAwaiter waitWhile(std::function<bool()> predicate);

}  // namespace sc
