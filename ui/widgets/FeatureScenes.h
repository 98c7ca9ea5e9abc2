#pragma once
// The scenes that the fish tank's and the shop's buttons open, and whether those features count as
// on: only when the configuration turns them on and the build list holds their scene, for no
// button may lead to a scene that is not there.

namespace sc {
class World;
}

namespace Brindle::UI {

struct FeatureScenes {
  static constexpr const char* kFishTank = "CustomizedFishTank";
  static constexpr const char* kShop = "Shop";

  static bool FishTankEnabled(const sc::World& world);
  static bool ShopEnabled(const sc::World& world);
};

}  // namespace Brindle::UI
