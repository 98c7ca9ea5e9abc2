/*
 * Builds a timeline by passing each request, with the sequence's id, to the store that owns the
 * records. The handle keeps no timeline of its own, and every builder call returns the same
 * handle, so a chain carries on even when one step was refused or the store is gone.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/core/Log.h"

namespace sc {

SequenceHandle& SequenceHandle::add(const TweenHandle& tween, TweenStore::Placement placement, float seconds) {
  const std::shared_ptr<TweenStore> s = store();
  if (!s) return *this;
  // Only bare ids go to the store, so both handles must be shown to share one before the child's
  // id means anything there.
  if (!sameStore(tween)) {
    log::warn("Tweens: a sequence can only hold tweens of its own world");
    return *this;
  }
  s->addChild(id(), tween.id(), placement, seconds);
  return *this;
}

SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
  return add(tween, TweenStore::Placement::Append, 0.0f);
}

SequenceHandle& SequenceHandle::join(const TweenHandle& tween) { return add(tween, TweenStore::Placement::Join, 0.0f); }

SequenceHandle& SequenceHandle::insert(float seconds, const TweenHandle& tween) {
  return add(tween, TweenStore::Placement::Insert, seconds);
}

SequenceHandle& SequenceHandle::appendInterval(float seconds) {
  if (const std::shared_ptr<TweenStore> s = store()) s->addInterval(id(), seconds);
  return *this;
}

SequenceHandle& SequenceHandle::appendCallback(std::function<void()> callback) {
  if (const std::shared_ptr<TweenStore> s = store())
    s->addCallback(id(), TweenStore::Placement::Append, 0.0, std::move(callback));
  return *this;
}

SequenceHandle& SequenceHandle::insertCallback(float seconds, std::function<void()> callback) {
  if (const std::shared_ptr<TweenStore> s = store())
    s->addCallback(id(), TweenStore::Placement::Insert, seconds, std::move(callback));
  return *this;
}

float SequenceHandle::timelineLength() const {
  // Reads the length as built so far; a finished, killed or empty handle gives 0.
  const TweenRecord* r = record();
  return r ? r->duration : 0.0f;
}

}  // namespace sc
