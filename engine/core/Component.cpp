/*
 * Moves a component through its hooks by comparing the wanted state with the recorded flags, so a
 * repeated refresh fires nothing twice.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace sc {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshLifecycle();
}

void Component::refreshLifecycle() {
  if (destroyed_ || owner_->lifecycleDeferred()) return;
  const bool active = owner_->activeInHierarchy();
  if (active && !created_) {
    created_ = true;
    OnCreate();
  }
  // Read after OnCreate, because that hook may disable the component or request its destruction.
  const bool shouldBeLive = active && enabled_ && !isDestroyPending() && !destroyed_;
  if (shouldBeLive == live_) return;
  // Set before the hooks run, so a refresh nested inside one compares against the new state.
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
  destroyed_ = true;
  if (created_) OnDestroy();
}

}  // namespace sc
