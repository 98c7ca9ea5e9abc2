/*
 * These tests build small meshes with MeshBuilder and measure the result from its vertices and
 * indices: area, winding, colours and vertex counts. Parts are added to one builder first, and
 * build() then turns them into a mesh, more than once where flat and smooth shading are compared.
 * Triangles are read as index triples, and the cross product of two edges gives both facing and
 * area. The last test covers input too short to form a shape.
 */
#include "engine/art/MeshBuilder.h"
#include "engine/core/Log.h"
#include "tests/engine/art/ArtTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sc::art {
namespace {

// Adds up only the triangles that face +z. The cross product of two edges is as long as twice the
// triangle's area, hence the half. A slab's back has negative z and its side walls have zero, so
// the outline is counted once.
float frontArea(const Mesh& mesh) {
  float area = 0.0f;
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (std::size_t t = 0; t < idx.size(); t += 3) {
    const Vec3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
    if (face.z > 0.0f) area += 0.5f * glm::length(face);
  }
  return area;
}

TEST(MeshBuilderTest, SlabOfAConcaveOutlineCoversExactlyItsArea) {
  // An L of area 3, given clockwise, which the builder must accept as well as counter-clockwise.
  const std::vector<Vec2> outline{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  MeshBuilder b;
  b.addSlab(outline, 0.5f, Color::white());
  const Mesh mesh = b.build("L");
  EXPECT_TRUE(art_test::isWellFormed(mesh));
  // The 2 by 2 square less its 1 by 1 corner is 3. A triangle laid across the notch from (1, 2) to
  // (2, 1) would add 0.5.
  EXPECT_NEAR(frontArea(mesh), 3.0f, 1e-4f);
  EXPECT_NEAR(mesh.bounds().size().z, 0.5f, 1e-5f);
}

TEST(MeshBuilderTest, MirroredPlacementStillFacesOutwards) {
  MeshBuilder b;
  // One negative scale mirrors the part and reverses its winding, so the builder has to turn the
  // triangles back.
  b.addSphere(1.0f, 8, 6, Color::white(), place(Vec3(0.0f), Vec3(0.0f), {-1.0f, 1.0f, 2.0f}));
  // The flip sends y to -y and the half turn about z brings it back, so the part still spans y 0
  // to 1 around x = 3, mirrored in x.
  b.addLathe({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, 6, Color::white(),
             place({3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 180.0f}, {1.0f, -1.0f, 1.0f}));
  for (const Shading shading : {Shading::Flat, Shading::Smooth}) {
    const Mesh mesh = b.build("Mirrored", shading);
    EXPECT_TRUE(art_test::isWellFormed(mesh));
    // Outward: each face's normal points away from its own part's centre.
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
      const Vec3 centroid = (v[idx[t]] + v[idx[t + 1]] + v[idx[t + 2]]) / 3.0f;
      // The sphere ends at x = 1 and the lathe starts at x = 2, so 1.5 tells them apart. Both are
      // convex, so a face turned outwards has a positive dot product with the direction from its
      // part's centre.
      const Vec3 partCentre = centroid.x > 1.5f ? Vec3(3.0f, 0.5f, 0.0f) : Vec3(0.0f);
      const Vec3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
      ASSERT_GT(glm::dot(face, centroid - partCentre), 0.0f) << "triangle " << t / 3;
    }
  }
}

TEST(MeshBuilderTest, FacetedFacesTakeOneColourAndSmoothOnesBlend) {
  MeshBuilder b;
  b.addCylinder(1.0f, 1.0f, 1.0f, 6, Tint([](const Vec3& p, const Vec3&) { return p.y > 0.5f ? Color::black() : Color::white(); }));
  const Mesh flat = b.build("Flat", Shading::Flat);
  EXPECT_EQ(flat.shading(), Shading::Flat);
  // Flat triangles share no vertices, which is what lets each one hold a single colour.
  EXPECT_EQ(flat.vertexCount(), flat.triangleCount() * 3);
  for (std::size_t t = 0; t < flat.indices().size(); t += 3) {
    const auto& c = flat.colors();
    EXPECT_TRUE(c[flat.indices()[t]] == c[flat.indices()[t + 1]] && c[flat.indices()[t]] == c[flat.indices()[t + 2]]);
  }
  const Mesh smooth = b.build("Smooth", Shading::Smooth);
  EXPECT_LT(smooth.vertexCount(), flat.vertexCount());
  bool sideBlends = false;
  for (std::size_t t = 0; t < smooth.indices().size(); t += 3) {
    const auto& c = smooth.colors();
    // Shared vertices take their own tint, so a side triangle with corners on both sides of y =
    // 0.5 holds both colours. One such triangle is enough.
    sideBlends = sideBlends || !(c[smooth.indices()[t]] == c[smooth.indices()[t + 1]] && c[smooth.indices()[t]] == c[smooth.indices()[t + 2]]);
  }
  EXPECT_TRUE(sideBlends);
}

TEST(MeshBuilderTest, TooFewProfilePointsAreReportedAndAddNothing) {
  log::Capture capture;
  MeshBuilder b;
  b.addLathe({{1.0f, 0.0f}}, 8, Color::white());
  b.addLoft({{0.0f, {0.0f, 0.0f}, {1.0f, 1.0f}}}, 8, Color::white());
  b.addSlab({{0.0f, 0.0f}, {1.0f, 0.0f}}, 1.0f, Color::white());
  EXPECT_TRUE(b.empty());
  // One lathe point, one loft section and two outline points each fall short, and each call logs
  // exactly one warning.
  EXPECT_EQ(capture.count("warning: art"), 3);
}

}  // namespace
}  // namespace sc::art
