#pragma once
// The things of a level: the rubbish that floats among the fish, the energy barrel, the tables of
// the idle variant and the bucket. Floating things are centred on the origin; things that stand
// (tables, bucket) stand on y = 0. Sizes are in world units, a fish being one unit long.

#include "engine/render/Mesh.h"

#include <string_view>

namespace sc::art {

enum class RubbishKind { Bottle, Can, Tire, Bag, Boot };
enum class TableKind { Fishing, Shop, Upgrade };

inline constexpr RubbishKind kRubbishKinds[] = {RubbishKind::Bottle, RubbishKind::Can, RubbishKind::Tire,
                                                RubbishKind::Bag, RubbishKind::Boot};
inline constexpr TableKind kTableKinds[] = {TableKind::Fishing, TableKind::Shop, TableKind::Upgrade};

std::string_view rubbishName(RubbishKind kind);
std::string_view tableName(TableKind kind);

Mesh buildRubbishMesh(RubbishKind kind);
// A green barrel with dark hoops and a lightning mark, about 0.7 tall.
Mesh buildBarrelMesh();
// About 1.8 wide and 0.9 high, its front (where the fisherman stands) towards -z.
Mesh buildTableMesh(TableKind kind);
// Open at the top, about 0.5 tall, with a handle.
Mesh buildBucketMesh();
// A red horseshoe magnet, poles down and silver-tipped, about 1.1 wide and 1.2 high, centred on
// its bend; it hangs from the top of its post.
Mesh buildMagnetMesh();
// A wooden post standing on y = 0, about 2.6 high, with an arm at the top towards +z.
Mesh buildMagnetPostMesh();
// A small gold padlock, about 0.35 high, centred on its body.
Mesh buildPadlockMesh();

}  // namespace sc::art
