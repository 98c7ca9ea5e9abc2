/*
 * Turns trigger contacts around an island into starting or stopping the boat's level loading, with
 * a locked island starting nothing.
 */
#include "map/LevelIslandEnterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "map/MapBoat.h"
#include "map/MapLevelIsland.h"

namespace Brindle::Gameplay {

MapBoat* LevelIslandEnterTrigger::boatOf(sc::Collider& other) const {
  if (other.gameObject().layer() != _boatLayerId) return nullptr;
  // With a body attached, the boat must sit on the body's own object; the parent search is for
  // colliders without one.
  const sc::RigidBody* body = other.attachedBody();
  return body ? body->gameObject().getComponent<MapBoat>() : other.gameObject().getComponentInParent<MapBoat>();
}

void LevelIslandEnterTrigger::OnTriggerEnter(sc::Collider& other) {
  MapBoat* boat = boatOf(other);
  const MapLevelIsland* island = _levelIslandPreview.get();
  if (!boat || !island || island->IsLocked()) return;
  boat->StartLevelInitLoading(island->LevelNumber);
}

void LevelIslandEnterTrigger::OnTriggerExit(sc::Collider& other) {
  if (MapBoat* boat = boatOf(other)) boat->EndLevelInitLoading();
}

}  // namespace Brindle::Gameplay
