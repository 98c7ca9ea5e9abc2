#pragma once
// The physics layers the game relies on. The fisherman's collider sits on the player layer and
// walkable ground on the ground layer; the scene builders place them so.

namespace sc {
class GameObject;
}

namespace Brindle::Gameplay {

class LayersUtility {
 public:
  static constexpr int groundaLayerId = 6;
  static constexpr int groundaLayerMask = 1 << 6;
  static constexpr int playerLayerId = 19;
  static constexpr int ragdollBonesLayerId = 10;
  static constexpr int playerItemsOnTableLayerId = 12;
  static constexpr int traderItemsOnTableLayerId = 13;
  static constexpr int playerItemsHandsColliderLayerId = 14;
  static constexpr int traderItemsHandsColliderLayerId = 15;
  static constexpr int deliveryZoneLayerId = 20;
  // The saga map's boat; the island zones and the next-stage arrow react to it alone.
  static constexpr int mapBoatLayerId = 21;
  // The fish tank's glass panes, which its fish steer clear of.
  static constexpr int tankGlassLayerId = 8;
  static constexpr int tankGlassLayerMask = 1 << 8;

  // Trigger zones of the walking variants react to the fisherman only.
  static bool IsInPlayerMainLayer(const sc::GameObject& object);
};

}  // namespace Brindle::Gameplay
