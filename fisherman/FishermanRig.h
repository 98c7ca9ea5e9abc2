#pragma once
// Puts the fishing set-up of a game scene together: the water the net lands in (a trigger tagged
// "Water" whose top is at height 0, from the shore line z = 0 outwards), the fisherman on the
// shore with its trajectory predictor, target circle, camera follower and the point fish flee,
// and the net template. Create it before the GameController so it hears the first level load.

#include "engine/math/Types.h"
#include "engine/storage/AssetDatabase.h"

namespace sc {
class GameObject;
class World;
}

namespace Brindle::Gameplay {

class PlayerController;

class FishermanRig {
 public:
  static constexpr int kWaterLayer = 4;
  static constexpr sc::Vec3 kFishermanPosition{0.0f, 0.0f, -2.0f};
  // Where upgrade and refill sparkles burst, relative to the fisherman: over his head, high
  // enough to show above the upgrade panel that hides him on the upgrade screen.
  static constexpr sc::Vec3 kSparklesOffset{0.0f, 2.6f, 1.5f};

  // Puts the fisherman's behaviour on his object: a game variant's own fisherman, or by default
  // the one on the beach.
  using AddFisherman = PlayerController& (*)(sc::GameObject& fisherman);

  static PlayerController& Build(sc::World& world, const sc::AssetDatabase& assets, AddFisherman add = nullptr);
};

}  // namespace Brindle::Gameplay
