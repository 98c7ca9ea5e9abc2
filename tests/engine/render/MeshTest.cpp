/*
 * Checks the built-in mesh shapes and the rules a mesh applies to its own data. Each shape runs
 * through the same two tests, one for counts and bounds and one for the winding of its triangles.
 * The last test feeds a mesh attributes that do not fit its vertices and reads the log to see that
 * they were refused.
 */
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace sc {
namespace {

// One shape with its expected result. The extents are half sizes, so a box of 2 by 4 by 6 has
// extents (1, 2, 3).
struct BuilderCase {
  std::string name;
  std::function<Mesh()> build;
  int vertices;
  int triangles;
  Vec3 extents;
};

void PrintTo(const BuilderCase& c, std::ostream* out) { *out << c.name; }

class MeshBuilderTest : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(MeshBuilderTest, CountsAndBounds) {
  const BuilderCase& c = GetParam();
  const Mesh mesh = c.build();
  EXPECT_EQ(mesh.vertexCount(), c.vertices);
  EXPECT_EQ(mesh.triangleCount(), c.triangles);
  EXPECT_EQ(mesh.normals().size(), mesh.vertices().size());
  EXPECT_EQ(mesh.uvs().size(), mesh.vertices().size());
  EXPECT_NEAR(glm::length(mesh.bounds().center), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(mesh.bounds().extents - c.extents), 0.0f, 1e-4f);
}

// Every triangle faces out: clockwise corners seen from the side its normals point to.
TEST_P(MeshBuilderTest, TrianglesWindTowardsTheirNormalsAndIndicesAreInRange) {
  const Mesh mesh = GetParam().build();
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& idx = mesh.indices();
  for (std::size_t t = 0; t < idx.size(); t += 3) {
    // Stops the test before an index past the end is used to read the vertices below.
    ASSERT_LT(std::max({idx[t], idx[t + 1], idx[t + 2]}), v.size());
    const Vec3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
    ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
    // The three corner normals are added up because on a curved surface no single one matches the
    // flat face. A positive dot product means that the face points to the same side as their sum.
    EXPECT_GT(glm::dot(face, n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]]), 0.0f) << "triangle " << t / 3;
  }
}

// For the sphere, 9 * 5 = 45 vertices; two pole rows of 8 triangles and two middle rows of 16 give
// 48. The cylinder has 2 * 9 side vertices and two fans of 9 + 1, so 38. Cell counts below 1 are
// raised to 1, giving the same 4 vertices and 2 triangles as the plane.
INSTANTIATE_TEST_SUITE_P(
    Builders, MeshBuilderTest,
    ::testing::Values(BuilderCase{"box", [] { return Mesh::box({2.0f, 4.0f, 6.0f}); }, 24, 12, {1.0f, 2.0f, 3.0f}},
                      // (around + 1) * (rings + 1) vertices; the pole rows give one triangle per segment.
                      BuilderCase{"sphere", [] { return Mesh::sphere(2.0f, 8, 4); }, 45, 48, Vec3(2.0f)},
                      BuilderCase{"grid", [] { return Mesh::grid({10.0f, 4.0f}, 5, 2); }, 18, 20, {5.0f, 0.0f, 2.0f}},
                      BuilderCase{"plane", [] { return Mesh::grid({1.0f, 1.0f}, 1, 1); }, 4, 2, {0.5f, 0.0f, 0.5f}},
                      // Side strip plus two fans with their centres.
                      BuilderCase{"cylinder", [] { return Mesh::cylinder(1.0f, 3.0f, 8); }, 4 * 8 + 6, 4 * 8,
                                  {1.0f, 1.5f, 1.0f}},
                      BuilderCase{"too few cells", [] { return Mesh::grid({2.0f, 2.0f}, 0, -3); }, 4, 2,
                                  {1.0f, 0.0f, 1.0f}}),
    [](const auto& info) {
      // GoogleTest does not accept spaces in test names.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(Mesh, RefusesAttributesThatDoNotFitAndNewVertexCountDropsOldTriangles) {
  log::Capture capture;
  Mesh mesh("Shard");
  mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  // Three misfits in a row: one normal for three vertices, an index count that is not a multiple
  // of three, and index 3 where the last vertex is 2. Each logs a line naming the mesh and leaves
  // the data as it was.
  EXPECT_FALSE(mesh.setNormals({kUp}));
  EXPECT_FALSE(mesh.setIndices({0, 1}));
  EXPECT_FALSE(mesh.setIndices({0, 1, 3}));
  EXPECT_TRUE(mesh.indices().empty());
  EXPECT_EQ(capture.count("Shard"), 3);

  ASSERT_TRUE(mesh.setIndices({0, 1, 2}));
  // The corners run clockwise seen from -z: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
  mesh.recalculateNormals();
  for (const Vec3& n : mesh.normals()) EXPECT_NEAR(glm::length(n - Vec3(0, 0, -1)), 0.0f, 1e-6f);

  // With two vertices left, the old index 2 would point past the end, so triangles and normals go,
  // while the bounds follow the new points.
  mesh.setVertices({{0, 0, 0}, {5, 5, 5}});
  EXPECT_TRUE(mesh.indices().empty());
  EXPECT_TRUE(mesh.normals().empty());
  EXPECT_EQ(mesh.bounds(), Bounds::fromMinMax(Vec3(0.0f), Vec3(5.0f)));
}

}  // namespace
}  // namespace sc
