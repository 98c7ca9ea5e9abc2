/*
 * These tests treat the water as a flat grid whose heights, normals and colours are recomputed for
 * a given time. buildWaterSurface makes the grid once, and animateWater then rewrites it in place
 * from the same settings. The height and normal functions are also checked on their own, against
 * each other.
 */
#include "engine/art/WaterSurface.h"
#include "tests/engine/art/ArtTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sc::art {
namespace {

WaterSettings smallSea() {
  WaterSettings settings;
  settings.size = {20.0f, 20.0f};
  settings.cells = 16;
  return settings;
}

TEST(WaterSurfaceTest, IsAGridOfTheRequestedCells) {
  const Mesh water = buildWaterSurface(smallSea());
  // 16 cells need 17 points along each side, and each cell is split into two triangles.
  EXPECT_EQ(water.vertexCount(), 17 * 17);
  EXPECT_EQ(water.triangleCount(), 16 * 16 * 2);
  EXPECT_TRUE(art_test::isWellFormed(water));
}

TEST(WaterSurfaceTest, WavesMoveTheHeightsButNeverPastTheirLimitNorSideways) {
  const WaterSettings settings = smallSea();
  Mesh water = buildWaterSurface(settings);
  // This has to be a copy: animateWater changes the mesh's own vertices, and a reference would
  // compare them with themselves.
  const std::vector<Vec3> start = water.vertices();
  const float limit = waterHeightLimit(settings.waves);
  float largestChange = 0.0f;
  for (float t = 0.1f; t < 20.0f; t += 0.37f) {
    animateWater(water, t, settings);
    for (std::size_t i = 0; i < start.size(); ++i) {
      const Vec3& v = water.vertices()[i];
      ASSERT_LE(std::abs(v.y), limit + 1e-5f);
      ASSERT_EQ(v.x, start[i].x);
      ASSERT_EQ(v.z, start[i].z);
      largestChange = std::max(largestChange, std::abs(v.y - start[i].y));
    }
  }
  // Without this, a surface that never moved would pass every check in the loop.
  EXPECT_GT(largestChange, limit * 0.5f) << "the surface really moves";
  EXPECT_TRUE(art_test::isWellFormed(water));
}

TEST(WaterSurfaceTest, NormalsFollowTheSlopeAndCrestsArePaler) {
  const std::vector<WaterWave> waves = WaterSettings::defaultWaves();
  const float t = 3.7f;
  const Vec2 p(2.3f, -4.1f);
  constexpr float kStep = 1e-3f;
  // The slope is measured from the heights on either side of the point. A surface y = h(x, z) has
  // the normal (-dh/dx, 1, -dh/dz), so the analytic normal must point the same way. The y of p
  // stands for world z.
  const float dx = (waterHeightAt(p + Vec2(kStep, 0), t, waves) - waterHeightAt(p - Vec2(kStep, 0), t, waves)) / (2 * kStep);
  const float dz = (waterHeightAt(p + Vec2(0, kStep), t, waves) - waterHeightAt(p - Vec2(0, kStep), t, waves)) / (2 * kStep);
  const Vec3 expected = glm::normalize(Vec3(-dx, 1.0f, -dz));
  EXPECT_GT(glm::dot(waterNormalAt(p, t, waves), expected), 0.9999f);

  const WaterSettings settings = smallSea();
  Mesh water = buildWaterSurface(settings);
  animateWater(water, t, settings);
  const auto& v = water.vertices();
  // Subtracting begin() turns the iterator into an index, which picks the colour of the same
  // vertex.
  const auto highest = std::max_element(v.begin(), v.end(), [](const Vec3& a, const Vec3& b) { return a.y < b.y; }) - v.begin();
  const auto lowest = std::min_element(v.begin(), v.end(), [](const Vec3& a, const Vec3& b) { return a.y < b.y; }) - v.begin();
  EXPECT_GT(water.colors()[static_cast<std::size_t>(highest)].g, water.colors()[static_cast<std::size_t>(lowest)].g);
}

TEST(WaterSurfaceTest, TheSameMomentGivesTheSameSurface) {
  const WaterSettings settings = smallSea();
  Mesh a = buildWaterSurface(settings);
  Mesh b = buildWaterSurface(settings);
  animateWater(a, 1.0f, settings);
  // Mesh a passes through an earlier moment and b does not. Equal results show that the surface
  // depends on the time alone and nothing builds up between calls.
  animateWater(a, 5.5f, settings);
  animateWater(b, 5.5f, settings);
  EXPECT_EQ(a.vertices(), b.vertices());
  EXPECT_EQ(a.normals(), b.normals());
}

}  // namespace
}  // namespace sc::art
