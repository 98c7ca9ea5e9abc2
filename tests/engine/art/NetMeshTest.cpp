/*
 * These tests hold the drawn net and the simulated cloth to one numbering, so that particle
 * positions can be copied straight into the mesh. The first compares the mesh and the net helpers
 * with a ClothBody built from the same layout. The others build nets in a World, feed positions
 * through NetShape and check the vertices, normals and rim balls that follow from them.
 */
#include "engine/art/ArtPrefabs.h"
#include "engine/art/NetMesh.h"
#include "engine/art/NetShape.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/ClothBody.h"
#include "tests/engine/art/ArtTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sc::art {
namespace {

// The mesh is drawn from the cloth's particles, so both must number and join them alike.
TEST(NetMeshTest, MatchesTheDiscClothParticleForParticle) {
  // The last layout has one ring of three segments, a very small disc where errors in joining the
  // centre or closing the ring show up.
  for (const NetLayout layout : {NetLayout{}, NetLayout{2.0f, 3, 12}, NetLayout{1.0f, 1, 3}}) {
    const ClothBody cloth(ClothLayout::disc(layout.radius, layout.rings, layout.segments));
    const Mesh mesh = buildNetMesh(layout);
    EXPECT_TRUE(art_test::isWellFormed(mesh));
    // This stops the test on a mismatch, because rim particle numbers index the mesh's vertices
    // below.
    ASSERT_EQ(mesh.vertexCount(), cloth.particleCount());
    EXPECT_EQ(netParticleCount(layout), cloth.particleCount());
    EXPECT_EQ(netRimParticles(layout), cloth.rimParticles());
    std::vector<std::uint32_t> clothTriangles(cloth.triangles().begin(), cloth.triangles().end());
    // The order and winding of the triangles must agree too, not just the set of them.
    EXPECT_EQ(mesh.indices(), clothTriangles);
    for (const int rim : netRimParticles(layout))
      EXPECT_NEAR(glm::length(mesh.vertices()[static_cast<std::size_t>(rim)]), layout.radius, 1e-5f);
  }
}

TEST(NetMeshTest, TheShapeFollowsTheParticlesAndCarriesTheRimBalls) {
  World world;
  GameObject& net = buildNet(world, nullptr, NetLayout{1.5f, 2, 8});
  NetShape* shape = net.getComponent<NetShape>();
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(shape->rimBallCount(), 8);

  // Sagging like a cone under the centre.
  std::vector<Vec3> sagging = netRestPositions(shape->layout());
  // The centre is at distance 0 and drops to -1.5, while the rim is at distance 1.5 and stays at
  // 0.
  for (Vec3& p : sagging) p.y = glm::length(p) - 1.5f;
  ASSERT_TRUE(shape->follow(sagging));
  EXPECT_EQ(shape->mesh()->vertices(), sagging);
  EXPECT_EQ(shape->mesh()->vertices().front().y, -1.5f);
  EXPECT_GT(shape->mesh()->normals().front().y, 0.99f) << "normals are worked out again";
  const Transform* ball = net.transform().find("RimBall3");
  ASSERT_NE(ball, nullptr);
  // Ball 3 sits on the fourth rim particle, so the balls follow the order of netRimParticles.
  EXPECT_EQ(ball->localPosition(), sagging[static_cast<std::size_t>(netRimParticles(shape->layout())[3])]);

  log::Capture capture;
  EXPECT_FALSE(shape->follow({Vec3(0.0f)}));
  // One centre and 2 rings of 8 make 17 particles.
  EXPECT_TRUE(capture.contains("net shape has 17 particles, was given 1 positions"));
  EXPECT_EQ(shape->mesh()->vertices(), sagging) << "a refused update leaves the net as it was";
}

TEST(NetMeshTest, EveryNetOwnsItsMesh) {
  World world;
  GameObject& a = buildNet(world);
  GameObject& b = buildNet(world);
  // follow() rewrites the mesh, so a shared one would make both nets move together.
  EXPECT_NE(a.getComponent<NetShape>()->mesh(), b.getComponent<NetShape>()->mesh());
}

}  // namespace
}  // namespace sc::art
