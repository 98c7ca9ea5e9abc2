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

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenStore.h"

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
