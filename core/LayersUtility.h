#pragma once
// The physics layers the game relies on. The fisherman's collider sits on the player layer and
// walkable ground on the ground layer; the scene builders place them so.

namespace sc {
class GameObject;
}

namespace Brindle::Gameplay {

class LayersUtility {
 public:
  static inline int groundaLayerId = 6;
  static inline int groundaLayerMask = 1 << 6;
  static inline int playerLayerId = 19;
  static inline int ragdollBonesLayerId = 10;
  static inline int playerItemsOnTableLayerId = 12;
  static inline int traderItemsOnTableLayerId = 13;
  static inline int playerItemsHandsColliderLayerId = 14;
  static inline int traderItemsHandsColliderLayerId = 15;
  static inline int deliveryZoneLayerId = 20;

  // Trigger zones of the walking variants react to the fisherman only.
  static bool IsInPlayerMainLayer(const sc::GameObject& object);
};

}  // namespace Brindle::Gameplay
