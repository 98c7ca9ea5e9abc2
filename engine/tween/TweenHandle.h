#pragma once
// A handle to one tween, delayed call or sequence. Safe to keep and use after the tween has
// finished or was killed, even after its world is gone: it then does nothing and reports
// inactive. Setters chain; the timing ones (delay, loops, relative, speed) only take before the tween
// first advances, so set them where it is made:
//
//   tweens.moveTo(transform(), target, 0.4f).setEase(Ease::OutBack).setDelay(0.1f)
//       .onComplete([this] { land(); });
//
// Defaults: ease OutQuad, no delay, one loop, scaled time, absolute ("to") values.
//
// A routine can wait for a tween, and so for a delay (a delayed call, on unscaled time if asked):
//
//   if (!co_await tweens.scaleTo(icon, Vec3(3.0f), 0.09f)) co_return;   // killed, or its target gone
//   co_await tweens.delay(*this, 1.3f).setUnscaledTime();
//
// The routine resumes as the tween ends, at the end of the tween stage of that frame, where an
// onComplete chain would go on: tweens it makes then first advance in the next frame, as they
// would from a callback.

#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenStore.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace sc {

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(std::weak_ptr<TweenStore> store, TweenStore::Id id) : store_(std::move(store)), id_(id) {}

  TweenHandle& setEase(Ease ease);
  // Eases by a designer curve over the time its keys span; an empty curve is refused.
  TweenHandle& setEase(const AnimationCurve& curve);
  TweenHandle& setDelay(float seconds);
  // count: 1 plays once, -1 (any negative) loops until killed. Incremental adds one whole change
  // per loop (moves, scales, rotations, values, paths; punches and shakes restart). Sequences
  // restart or yoyo.
  TweenHandle& setLoops(int count, LoopMode mode = LoopMode::Restart);
  // Runs on unscaled time, so it keeps going while the game is paused by a time scale of 0.
  TweenHandle& setUnscaledTime(bool unscaled = true);
  // The target value is an amount to go by, added to the value at the start.
  TweenHandle& setRelative(bool relative = true);
  // The duration given is a speed instead (units, degrees or path length per second).
  TweenHandle& setSpeedBased(bool speedBased = true);

  // onStart: once, when the delay is over. onUpdate: every frame the tween changes.
  // onComplete: when the last loop ends (also on kill(true)), never for a plain kill.
  TweenHandle& onStart(std::function<void()> callback);
  TweenHandle& onUpdate(std::function<void()> callback);
  TweenHandle& onComplete(std::function<void()> callback);
  // The same, dropped once `owner` is destroyed or on its way out.
  TweenHandle& onStart(Object& owner, std::function<void()> callback);
  TweenHandle& onComplete(Object& owner, std::function<void()> callback);

  // With complete, jumps to the end (of the loop under way, when endless) and calls onComplete.
  void kill(bool complete = false);
  void complete() { kill(true); }
  void pause();
  void play();

  // Not killed, not finished, and its target is still there.
  bool isActive() const;
  bool isPlaying() const;
  // Seconds played since the delay ended, all loops together.
  float elapsed() const;
  // Of the whole tween, 0 to 1; of the loop under way when endless.
  float progress() const;

  // Engine side: which record this is, and whether two handles belong to one world.
  TweenStore::Id id() const { return id_; }
  bool sameStore(const TweenHandle& other) const {
    return !store_.owner_before(other.store_) && !other.store_.owner_before(store_);
  }

  // What `co_await tween` uses: true once it played to its end, false when it was killed, lost its
  // target or was over before the wait.
  struct Awaiter {
    std::weak_ptr<TweenStore> store;
    TweenStore::Id id;
    std::shared_ptr<bool> playedToEnd = std::make_shared<bool>(false);
    bool await_ready() const;
    bool await_suspend(std::coroutine_handle<Routine::promise_type> routine);
    bool await_resume() const { return *playedToEnd; }
  };
  Awaiter operator co_await() const { return {store_, id_}; }

 protected:
  // The record while it can still be set up: alive and not started. Logs why not otherwise.
  TweenRecord* beforeStart(const char* what) const;
  TweenRecord* record() const;
  std::shared_ptr<TweenStore> store() const { return store_.lock(); }

 private:
  std::weak_ptr<TweenStore> store_;
  TweenStore::Id id_;
};

}  // namespace sc
