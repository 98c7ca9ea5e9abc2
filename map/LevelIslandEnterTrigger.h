#pragma once
// The zone around an island: the boat sailing in starts filling the loading ring for the island's
// level, sailing out stops it. Only the boat's layer counts.

#include "core/LayersUtility.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Brindle::Gameplay {

class MapBoat;
class MapLevelIsland;

class LevelIslandEnterTrigger : public sc::Behaviour {
 public:
  sc::Ref<MapLevelIsland> _levelIslandPreview;
  int _boatLayerId = LayersUtility::mapBoatLayerId;

 protected:
  void OnTriggerEnter(sc::Collider& other) override;
  void OnTriggerExit(sc::Collider& other) override;

 private:
  MapBoat* boatOf(sc::Collider& other) const;
};

}  // namespace Brindle::Gameplay
