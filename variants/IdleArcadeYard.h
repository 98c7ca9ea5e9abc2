#pragma once
// The idle-arcade yard on the beach: the fishing table by the water, the shop table and the
// upgrade table up the sand, sandy paths between them and the yard's clutter of crates, barrels,
// rocks and reeds. It gives the fisherman a body the tables' zones can feel, a stick on his back
// and the bucket that hangs from it.

#include "engine/core/Ref.h"

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::Variants {
struct WalkingYardData;
}

namespace Brindle::IdleArcade {

class BucketController;
class PlayerMovementController;

struct IdleArcadeYard {
  static constexpr float kFishingTableX = 2.5f;
  static constexpr float kFishingTableZ = 0.5f;

  // The tables, the bucket and the paths, around the fisherman.
  static BucketController& Build(sc::World& world, PlayerMovementController& fisherman,
                                 const Variants::WalkingYardData& yard);
  // The bucket's label over it, in the interface's overlay.
  static void AddBucketLabel(BucketController& bucket, sc::RectTransform& overlay);
};

}  // namespace Brindle::IdleArcade
