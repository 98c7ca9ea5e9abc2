#pragma once
// Puts the tank's bonuses into the game scene: slow motion with its indicator, its effect and the
// tint over the level, and the recycler's magnet on its post in the shallows with its two slots,
// its padlock, its sparkles and its hint.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Kestrel::FishTank {

class TankBonusesBuilder {
 public:
  // Where the recycler's post stands when the level does not place it: in the shallows to the
  // fisherman's right, in view of the gameplay camera.
  static constexpr float kMagnetX = 3.4f;
  static constexpr float kMagnetZ = -1.2f;

  static void Build(sc::World& world, sc::RectTransform& overlayLayer);
};

}  // namespace Kestrel::FishTank
