#pragma once
// A component with per-frame hooks. In one frame the world calls, for every live behaviour in
// creation order:
//   OnFixedUpdate   zero or more times, once per fixed step (before the physics step)
//   OnTriggerEnter / OnTriggerExit   after each physics step, for trigger contacts that began or ended
//   OnStart         once, before the behaviour's first OnUpdate
//   OnUpdate        once per frame
//   (routines are resumed here, then tweens advance)
//   OnLateUpdate    once per frame, after every OnUpdate
// OnApplicationQuit is called on every behaviour when the program is closing, before the
// objects are destroyed. See Component.h for OnCreate/OnEnable/OnDisable/OnDestroy, and World.h for
// the order in which built objects get them.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <utility>
#include <vector>

namespace sc {

class Collider;

class Behaviour : public Component {
 public:
  Behaviour() = default;
  ~Behaviour() override = default;

  // Starts a routine owned by this behaviour: it stops when the object is destroyed or
  // deactivated.
  RoutineHandle startRoutine(Routine routine);
  void stopAllRoutines();

  // Subscribes for as long as this behaviour exists.
  template <typename... Args, typename F>
  void listen(Event<Args...>& event, F&& handler) {
    connections_.emplace_back(event.subscribe(std::forward<F>(handler)));
  }
  void dropListeners() { connections_.clear(); }

  bool hasStarted() const { return started_; }
  // Live, started and not on its way out: what the frame hooks require.
  bool runsFrameHooks() const { return started_ && isActiveAndEnabled() && !isDestroyPending(); }

 protected:
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnApplicationQuit() {}

  void onAttached() override;
  void onLiveChanged(bool live) override;

 private:
  friend class World;
  friend class BehaviourHooks;
  bool started_ = false;
  std::vector<ScopedConnection> connections_;
};

// Lets engine systems (physics triggers) call the protected hooks.
class BehaviourHooks {
 public:
  static void triggerEnter(Behaviour& b, Collider& other) { b.OnTriggerEnter(other); }
  static void triggerExit(Behaviour& b, Collider& other) { b.OnTriggerExit(other); }
};

}  // namespace sc
