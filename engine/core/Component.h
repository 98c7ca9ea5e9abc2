#pragma once
// A part of a GameObject. Every component has the life-cycle hooks; Behaviour adds the per-frame
// ones. Hook order for one component:
//   OnCreate   once, when its object is first active in the hierarchy: at once when added to an
//              active object; for an instantiated template or a scene being built, after the
//              whole template or scene exists (see "Construction" in World.h)
//   OnEnable   after OnCreate, and each time it becomes enabled and active again
//   ...        (Behaviour: OnStart before its first OnUpdate, then the frame hooks)
//   OnDisable  when it is disabled, its object deactivated, or before it is destroyed
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed, if
//              OnCreate ran
// A component never sees a hook after OnDestroy.

#include "engine/core/Object.h"

#include <cstdint>

namespace sc {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Engine-side hooks for components that keep engine state (registrations, routines).
  virtual void onAttached() {}
  virtual void onLiveChanged(bool live) {}

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentRegistry;

  // Brings the hooks up to date with the object's activity and the enabled flag; a first
  // OnCreate due while the world is constructing waits for its turn instead.
  void refreshLifecycle();
  // The same, at once: only the world calls it, when the component's turn has come.
  void applyLifecycle();
  void runDestroyHooks();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  bool awaitingConstruction_ = false;  // queued for its first hooks
  std::uint64_t attachOrder_ = 0;      // when it joined its object, for the world's finds
};

}  // namespace sc
