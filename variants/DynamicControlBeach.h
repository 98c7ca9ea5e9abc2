#pragma once
// The dynamic-control beach: fishing spots along the water, each a wooden landing stage with a
// zone tagged "FishingTable", and sandy tracks between them.

namespace sc {
class World;
}

namespace Brindle::Variants {
struct WalkingYardData;
}

namespace Kestrel::DynamicControl {

struct DynamicControlBeach {
  static void Build(sc::World& world, const Brindle::Variants::WalkingYardData& yard);
};

}  // namespace Kestrel::DynamicControl
