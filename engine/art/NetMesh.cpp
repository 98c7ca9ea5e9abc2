/*
 * Numbers a net's particles as the centre, 0, then ring by ring outwards, and derives the rest
 * positions, the rim list and the triangles from that one numbering, so an index means the same
 * particle in all of them. The public functions that take a layout first pass it through
 * checkedNetLayout, and the local helpers count on that. buildNetMesh joins the pieces into one
 * mesh; the rim ball is a separate small sphere.
 */
#include "engine/art/NetMesh.h"

#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace sc::art {

namespace {

constexpr float kWeaveRepeats = 4.0f;

// Rings count from 1, as index 0 is the centre. The modulo closes a ring: with 20 segments, ring 2
// and segment 20 give 1 + 20 + 0 = 21, the same as segment 0.
int particle(const NetLayout& layout, int ring, int segment) {
  return 1 + (ring - 1) * layout.segments + segment % layout.segments;
}

std::vector<std::uint32_t> netTriangles(const NetLayout& layout) {
  std::vector<std::uint32_t> triangles;
  const auto add = [&triangles](int a, int b, int c) {
    triangles.insert(triangles.end(), {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
  };
  // The next segment comes before the current one because rings run from +x towards +z: that order
  // makes the faces point up, like the normals.
  for (int s = 0; s < layout.segments; ++s) add(0, particle(layout, 1, s + 1), particle(layout, 1, s));
  for (int ring = 1; ring < layout.rings; ++ring)
    for (int s = 0; s < layout.segments; ++s) {
      const int inner = particle(layout, ring, s), innerNext = particle(layout, ring, s + 1);
      const int outer = particle(layout, ring + 1, s), outerNext = particle(layout, ring + 1, s + 1);
      add(inner, innerNext, outer);
      add(innerNext, outerNext, outer);
    }
  return triangles;
}

}  // namespace

NetLayout checkedNetLayout(NetLayout layout) {
  layout.rings = std::max(layout.rings, 1);
  layout.segments = std::max(layout.segments, 3);
  return layout;
}

int netParticleCount(const NetLayout& layout) {
  const NetLayout l = checkedNetLayout(layout);
  return 1 + l.rings * l.segments;
}

std::vector<int> netRimParticles(const NetLayout& layout) {
  const NetLayout l = checkedNetLayout(layout);
  std::vector<int> rim;
  for (int s = 0; s < l.segments; ++s) rim.push_back(particle(l, l.rings, s));
  return rim;
}

std::vector<Vec3> netRestPositions(const NetLayout& layout) {
  const NetLayout l = checkedNetLayout(layout);
  std::vector<Vec3> positions{Vec3(0.0f)};
  for (int ring = 1; ring <= l.rings; ++ring) {
    const float distance = l.radius * static_cast<float>(ring) / static_cast<float>(l.rings);
    for (int s = 0; s < l.segments; ++s) {
      const float turn = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(l.segments);
      positions.emplace_back(distance * std::cos(turn), 0.0f, distance * std::sin(turn));
    }
  }
  return positions;
}

Mesh buildNetMesh(const NetLayout& layout) {
  const NetLayout l = checkedNetLayout(layout);
  std::vector<Vec3> positions = netRestPositions(l);
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  // The diameter, kept above zero so that a net of no radius does not divide by zero below.
  const float span = std::max(l.radius, 1e-3f) * 2.0f;
  for (const Vec3& p : positions) {
    // Maps -radius..radius to 0..4, so the centre lands on 2.
    uvs.emplace_back((p.x / span + 0.5f) * kWeaveRepeats, (p.z / span + 0.5f) * kWeaveRepeats);
    colors.push_back(palette::kRope);
  }
  Mesh mesh("Net");
  mesh.setVertices(std::move(positions));
  // The count comes from the mesh, so the vertices must be set first.
  mesh.setNormals(std::vector<Vec3>(static_cast<std::size_t>(mesh.vertexCount()), kUp));
  mesh.setColors(std::move(colors));
  mesh.setUvs(std::move(uvs));
  mesh.setIndices(netTriangles(l));
  return mesh;
}

Mesh buildRimBallMesh() {
  MeshBuilder b;
  b.addSphere(0.07f, 8, 5, hexColor(0x30343C));
  return b.build("NetRimBall");
}

}  // namespace sc::art
