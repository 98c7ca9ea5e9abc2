/*
 * Turns calls on a handle into changes to the record it names, and lets a coroutine wait for that
 * record to end. Calls look the record up again through the weak store pointer and the id, so a
 * stale handle gets null and its call does nothing. Settings that shape timing pass through
 * beforeStart, which refuses once the tween has advanced or joined a sequence; ease, clock and
 * callbacks can still change later. The setters only fill in fields that the store reads when it
 * plays the tween, while kill acts in the store at once.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/tween/TweenEffects.h"

#include <cmath>

namespace sc {

TweenRecord* TweenHandle::record() const {
  // The store lives in its system for as long as the world does; handles only borrow it.
  const std::shared_ptr<TweenStore> store = store_.lock();
  if (!store) return nullptr;
  TweenRecord* found = store->find(id_);
  // A dead tween keeps its slot until the store releases it at the end of an advance; handles must
  // not see it in the meantime.
  return found && !found->dead ? found : nullptr;
}

TweenRecord* TweenHandle::beforeStart(const char* what) const {
  TweenRecord* found = record();
  if (!found) return nullptr;
  // Position is -1 until the first seek and 0 or more afterwards, so setup closes with the first
  // frame, even while a delay is still running.
  if (found->position >= 0.0) {
    log::warn("Tweens: {} must be set before a tween first advances; ignored", what);
    return nullptr;
  }
  // addChild has already worked the child's delay and loops into the length of the sequence, so a
  // change now would put the timeline out of step.
  if (found->parent != kNoTween) {
    log::warn("Tweens: {} must be set before a tween goes into a sequence; ignored", what);
    return nullptr;
  }
  return found;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
  if (TweenRecord* r = record()) {
    r->ease = ease;
    // easeOf prefers a curve to the named ease, so an earlier curve has to go for this ease to
    // count.
    r->curve.reset();
  }
  return *this;
}

TweenHandle& TweenHandle::setEase(const AnimationCurve& curve) {
  TweenRecord* r = record();
  if (!r) return *this;
  if (curve.empty()) {
    log::warn("Tweens: an ease curve without keys is ignored");
    return *this;
  }
  r->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
  TweenRecord* r = beforeStart("a delay");
  if (!r) return *this;
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
    log::warn("Tweens: delay of {} seconds is not usable; using 0", seconds);
    seconds = 0.0f;
  }
  r->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopMode mode) {
  if (TweenRecord* r = beforeStart("loops")) {
    // 0 becomes 1, and -5 becomes -1.
    r->loops = count < 0 ? -1 : std::max(1, count);
    r->loopMode = mode;
  }
  return *this;
}

TweenHandle& TweenHandle::setUnscaledTime(bool unscaled) {
  // advance picks the clock only for tweens that run by themselves; a child follows the clock of
  // its sequence whatever this flag says.
  if (TweenRecord* r = record()) r->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::setRelative(bool relative) {
  if (TweenRecord* r = beforeStart("relative")) r->relative = relative;
  return *this;
}

TweenHandle& TweenHandle::setSpeedBased(bool speedBased) {
  TweenRecord* r = beforeStart("speed-based timing");
  if (!r) return *this;
  if (speedBased && !hasTweenDistance(r->kind)) {
    log::warn("Tweens: speed-based timing needs a tween that travels a distance; ignored");
    return *this;
  }
  // Until the tween starts, duration holds the speed; the store then divides the distance by it,
  // or uses a duration of 0 when the speed is not above 0.
  if (speedBased && !(r->duration > 0.0f))
    log::warn("Tweens: a speed of {} is not usable; the tween will end at once", r->duration);
  r->speedBased = speedBased;
  return *this;
}

TweenHandle& TweenHandle::onStart(std::function<void()> callback) {
  if (TweenRecord* r = record()) r->onStart = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> callback) {
  if (TweenRecord* r = record()) r->onUpdate = std::move(callback);
  return *this;
}

namespace {
std::function<void()> boundTo(Object& owner, std::function<void()> callback) {
  return [alive = Ref<Object>(owner), callback = std::move(callback)] {
    if (const Object* o = alive.get(); o && !o->isDestroyPending()) callback();
  };
}
}  // namespace

TweenHandle& TweenHandle::onStart(Object& owner, std::function<void()> callback) {
  return onStart(boundTo(owner, std::move(callback)));
}

TweenHandle& TweenHandle::onComplete(Object& owner, std::function<void()> callback) {
  return onComplete(boundTo(owner, std::move(callback)));
}

bool TweenHandle::Awaiter::await_ready() const {
  const std::shared_ptr<TweenStore> s = store.lock();
  const TweenRecord* r = s ? s->find(id) : nullptr;
  return !r || r->dead;
}

bool TweenHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
  const std::shared_ptr<TweenStore> s = store.lock();
  Routine::promise_type& promise = routine.promise();
  RoutineScheduler* scheduler = promise.scheduler;
  if (!s || !scheduler) return false;
  std::weak_ptr<detail::RoutineState> state = promise.state;
  // The result is shared because the awaiter lives in the routine's frame, which may be destroyed
  // before the tween ends. If nothing was registered, returning false resumes the routine at once
  // with the result still false.
  const bool waiting = s->whenOver(id, [scheduler, state, result = playedToEnd](bool reachedEnd) {
    *result = reachedEnd;
    // Alive state: the routine's frame is still held by its scheduler.
    if (const std::shared_ptr<detail::RoutineState> alive = state.lock()) scheduler->wake(alive);
  });
  if (!waiting) return false;
  promise.wait = {};
  promise.wait.kind = detail::WaitCondition::Kind::External;
  return true;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
  if (TweenRecord* r = record()) r->onComplete = std::move(callback);
  return *this;
}

void TweenHandle::kill(bool complete) {
  if (const std::shared_ptr<TweenStore> s = store_.lock()) s->kill(id_, complete);
}

void TweenHandle::pause() {
  TweenRecord* r = record();
  if (!r) return;
  if (r->parent != kNoTween) {
    log::warn("Tweens: a tween inside a sequence is run by the sequence; pause the sequence instead");
    return;
  }
  r->paused = true;
}

void TweenHandle::play() {
  if (TweenRecord* r = record()) r->paused = false;
}

bool TweenHandle::isActive() const {
  const TweenRecord* r = record();
  if (!r) return false;
  const Object* target = r->target.get();
  // The target can go before the store next visits the tween and marks it dead, so the record
  // alone is not enough.
  return target && !target->isDestroyPending();
}

bool TweenHandle::isPlaying() const { return isActive() && !record()->paused; }

float TweenHandle::elapsed() const {
  const TweenRecord* r = record();
  if (!r || !r->started) return 0.0f;
  return static_cast<float>(std::max(0.0, r->position - r->delay));
}

float TweenHandle::progress() const {
  const TweenRecord* r = record();
  if (!r || !r->started) return 0.0f;
  const double length = TweenStore::playLength(*r);
  if (length <= 0.0) return 1.0f;
  const double played = std::max(0.0, r->position - r->delay);
  // Dividing by an infinite length would give 0 at any time, so an endless tween reports its
  // current loop: 5 s played of 2 s loops leave 1 s, which is 0.5.
  if (std::isinf(length)) return static_cast<float>(std::fmod(played, r->duration) / r->duration);
  return static_cast<float>(std::min(1.0, played / length));
}

}  // namespace sc
