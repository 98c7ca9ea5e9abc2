/*
 * Turns changes of activity, the enabled flag and destruction into hook calls. refreshLifecycle
 * either queues the component with the world or has the world run it, and applyLifecycle then
 * compares the wanted state with live_. The flags are set before the hooks they guard, so a nested
 * call sees the new state.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace sc {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshLifecycle();
}

void Component::refreshLifecycle() {
  if (destroyed_ || awaitingConstruction_) return;
  World& w = world();
  if (!created_ && w.isConstructing() && owner_->activeInHierarchy()) {
    w.deferLifecycle(*this);
    return;
  }
  w.runLifecycle(*this);
}

void Component::applyLifecycle() {
  if (destroyed_) return;
  if (!created_ && owner_->activeInHierarchy()) {
    created_ = true;
    OnCreate();
  }
  // Read again: OnCreate may have put its own object away.
  const bool shouldBeLive = owner_->activeInHierarchy() && enabled_ && !isDestroyPending() && !destroyed_;
  if (shouldBeLive == live_) return;
  live_ = shouldBeLive;
  onLiveChanged(live_);
  if (live_)
    OnEnable();
  else
    OnDisable();
}

void Component::runDestroyHooks() {
  if (destroyed_) return;
  if (live_) {
    live_ = false;
    onLiveChanged(false);
    OnDisable();
  }
  // Set after OnDisable but before OnDestroy, so nothing OnDestroy triggers can start the hooks
  // again.
  destroyed_ = true;
  if (created_) OnDestroy();
}

}  // namespace sc
