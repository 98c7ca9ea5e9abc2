#pragma once
// The throwing net: a disc of cloth laid out exactly like a disc cloth body (a centre particle,
// then `rings` rings of `segments` particles, the first of each ring on +x, going towards +z),
// so vertex i of the mesh is particle i of the cloth, and its triangles are the cloth's. The
// outer ring carries the weights (rim balls).

#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace sc::art {

struct NetLayout {
  float radius = 1.5f;
  int rings = 6;      // at least 1
  int segments = 20;  // at least 3
};

// The layout with counts below the minimum raised to it, as the cloth body does.
NetLayout checkedNetLayout(NetLayout layout);
int netParticleCount(const NetLayout& layout);
// Indices of the outer ring, in order round it.
std::vector<int> netRimParticles(const NetLayout& layout);
// The cloth's rest layout in the x-z plane.
std::vector<Vec3> netRestPositions(const NetLayout& layout);

// Textured with the woven pattern: uvs repeat the weave a few times across the disc.
Mesh buildNetMesh(const NetLayout& layout = {});
// A rim weight, centred on the origin.
Mesh buildRimBallMesh();

}  // namespace sc::art
