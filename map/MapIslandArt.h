#pragma once
// The looks of the saga map: islands of several shapes (a round key, an atoll round its lagoon,
// a reef of rocks and coral, a crescent, twin islets, and the bonus island with its lighthouse and
// treasure), a barrier of floats and buoys, and the arrow to the next stage. Islands stand on the
// water line (y = 0) around their origin; their size is their footprint's radius.

#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

#include <cstdint>

namespace Brindle::Gameplay {

enum class IslandShape { Round, Atoll, Reef, Crescent, Twins, Bonus };

struct IslandLook {
  IslandShape shape = IslandShape::Round;
  float radius = 2.4f;
  std::uint64_t seed = 1;
};

sc::Mesh buildMapIslandMesh(const IslandLook& look);
// Floats on a rope across `width`, centred on the origin, with a striped buoy at each end.
sc::Mesh buildMapBarrierMesh(float width);
// A flat golden arrow pointing along +z, about 3 long.
sc::Mesh buildMapArrowMesh();
// A pale sandy floor under the water, `size` across (x, z).
sc::Mesh buildMapSeaFloorMesh(sc::Vec2 size);

}  // namespace Brindle::Gameplay
