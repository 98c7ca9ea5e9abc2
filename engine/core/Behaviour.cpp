/*
 * Ties a behaviour's routines to its handle in the world's routine scheduler, so they can be
 * stopped as a group.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace sc {

RoutineHandle Behaviour::startRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) return {};  // an inactive object runs no routine
  return world().routines().start(std::move(routine), handle());
}

void Behaviour::stopAllRoutines() { world().routines().stopAllOf(handle()); }

void Behaviour::onAttached() { world().registerBehaviour(*this); }

void Behaviour::onLiveChanged(bool live) {
  // Disabling just the component keeps its routines running; they stop here once the object itself
  // is inactive.
  if (!live && !gameObject().activeInHierarchy()) stopAllRoutines();
}

}  // namespace sc
