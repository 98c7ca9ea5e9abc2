/*
 * Builds the ground, island and boat meshes from code, each in a MeshBuilder of its own that is
 * filled and then turned into a named mesh. The beach and the sea bed are grids: vertices go in
 * row by row and quads then refer to them by index, so the grid comes first in its builder. Noise
 * shapes the ground and the rocks. A seeded random source scatters the rocks, its draws taken in a
 * fixed order so that one seed gives one layout.
 */
#include "engine/art/Scenery.h"

#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"
#include "engine/math/MathUtil.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/RandomSource.h"

#include <cmath>

namespace sc::art {

namespace {

// The beach's height at a point: dry and nearly flat inland, a gentle slope into the sea.
float shoreHeight(const ShoreSettings& s, float x, float z) {
  // The land climbs to its full height over the first 3 units inland: with a height of 0.6, z =
  // -1.5 gives 0.3 and z = -3 gives 0.6. Under water the slope is straight, down to y = -1 at z =
  // 3 by default; the 0.1 floor avoids dividing by zero.
  const float slope = z <= 0.0f ? s.height * smoothStep(0.0f, 1.0f, -z / 3.0f) : -z / std::max(s.underwater, 0.1f);
  const float dunes = z < -2.0f ? (perlin(x * 0.15f, z * 0.15f) - 0.5f) * 0.8f : 0.0f;
  return slope + dunes;
}

Color shoreColor(float height) {
  if (height < -0.05f) return darker(palette::kWetSand, 0.15f);
  if (height < 0.12f) return palette::kWetSand;
  // The blend is complete at 0.62, since (0.62 - 0.12) * 2 = 1.
  return lerp(palette::kSand, lighter(palette::kSand, 0.2f), clamp01((height - 0.12f) * 2.0f));
}

Color seaBedColor(float x, float z) {
  return lerp(hexColor(0xC8B27E), hexColor(0x9C8A62), perlin(x * 0.3f, z * 0.3f));
}

void addRock(MeshBuilder& builder, RandomSource& random, const Vec3& at, float size) {
  // Shifts the noise sample, so that rocks differ in their lumps and not just in turn, size and
  // tone.
  const float wobble = random.range(0.0f, 100.0f);
  const Color tone = lerp(palette::kRock, darker(palette::kRock, 0.3f), random.value());
  builder.addSphere(size, 7, 5, tone, place(at, {0.0f, random.range(0.0f, 360.0f), 0.0f}, {1.0f, 0.6f, 0.9f}),
                    [wobble](const Vec3& d) { return 0.75f + 0.5f * perlin(d.x * 1.7f + wobble, d.y * 1.7f, d.z * 1.7f); });
}

void addPalm(MeshBuilder& builder, const Vec3& base) {
  const int pieces = 5;
  // The foot of the next trunk piece, and after the loop the crown that the leaves hang from.
  // Steps of 0.74 are a little shorter than the 0.75 pieces, which keeps the joints closed, and
  // each piece's top radius is the next one's bottom radius (0.22 to 0.195, then 0.195 to 0.17).
  Vec3 at = base;
  for (int i = 0; i < pieces; ++i) {
    const float bottom = 0.22f - 0.025f * static_cast<float>(i);
    builder.addCylinder(bottom, bottom - 0.025f, 0.75f, 6, i % 2 == 0 ? palette::kWood : palette::kDarkWood,
                        place(at, {0.0f, 0.0f, -4.0f * static_cast<float>(i)}));
    at += Vec3(0.06f * static_cast<float>(i), 0.74f, 0.0f);
  }
  const std::vector<Vec2> leaf{{0.0f, 0.0f}, {0.9f, 0.18f}, {1.7f, 0.0f}, {0.9f, -0.12f}};
  // Laid flat first, then drooped, then spread round the trunk.
  const Mat4 flat = place(Vec3(0.0f), {90.0f, 0.0f, 0.0f});
  const Mat4 droop = place(Vec3(0.0f), {0.0f, 0.0f, -30.0f});
  for (int i = 0; i < 6; ++i)
    builder.addSlab(leaf, 0.05f, i % 2 == 0 ? palette::kGrass : darker(palette::kGrass, 0.2f),
                    place(at, {0.0f, 60.0f * static_cast<float>(i), 0.0f}) * droop * flat);
  builder.addSphere(0.16f, 6, 4, palette::kDarkWood, place(at + Vec3(0.12f, -0.12f, 0.08f)));
  builder.addSphere(0.16f, 6, 4, palette::kDarkWood, place(at + Vec3(-0.1f, -0.14f, -0.08f)));
}

}  // namespace

Mesh buildShorelineMesh(const ShoreSettings& s) {
  MeshBuilder builder;
  // At least one cell each way, because the loops below divide by both counts.
  const int across = std::max(s.cellsAcross, 1);
  const int deep = std::max(s.cellsDeep, 1);
  const auto stride = static_cast<std::uint32_t>(across + 1);
  for (int row = 0; row <= deep; ++row) {
    const float z = lerp(-s.inland, s.underwater, static_cast<float>(row) / static_cast<float>(deep));
    for (int column = 0; column <= across; ++column) {
      const float x = (static_cast<float>(column) / static_cast<float>(across) - 0.5f) * s.width;
      const float y = shoreHeight(s, x, z);
      builder.addVertex({x, y, z}, kUp, shoreColor(y), {static_cast<float>(column) / static_cast<float>(across),
                                                         static_cast<float>(row) / static_cast<float>(deep)});
    }
  }
  for (int row = 0; row < deep; ++row)
    for (int column = 0; column < across; ++column) {
      // Vertices are numbered row by row from the first one in the builder. With 40 cells across
      // the stride is 41, so the cell at row 1, column 2 has a = 43 and the corners 43, 44, 85 and
      // 84.
      const std::uint32_t a = static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
      builder.addQuad(a, a + 1, a + stride + 1, a + stride);
    }
  return builder.build("Shoreline");
}

Mesh buildSeaBedMesh(const SeaBedSettings& s) {
  MeshBuilder builder;
  const int cells = std::max(s.cells, 1);
  const auto stride = static_cast<std::uint32_t>(cells + 1);
  // Shared by the grid and the rocks, so that a rock's centre lies at the height of the bed and
  // its lower part is buried.
  const auto heightAt = [&s](float x, float z) {
    return -s.depth + (perlin(x * 0.12f + 7.0f, z * 0.12f) - 0.5f) * 1.2f;
  };
  for (int row = 0; row <= cells; ++row) {
    const float z = s.size.y * static_cast<float>(row) / static_cast<float>(cells);
    for (int column = 0; column <= cells; ++column) {
      const float x = (static_cast<float>(column) / static_cast<float>(cells) - 0.5f) * s.size.x;
      builder.addVertex({x, heightAt(x, z), z}, kUp, seaBedColor(x, z));
    }
  }
  for (int row = 0; row < cells; ++row)
    for (int column = 0; column < cells; ++column) {
      const std::uint32_t a = static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
      builder.addQuad(a, a + 1, a + stride + 1, a + stride);
    }
  RandomSource random(s.seed);
  for (int i = 0; i < s.rocks; ++i) {
    // Adding, dropping or reordering a draw in this loop or in addRock changes the layout for a
    // given seed; raising the rock count alone keeps the earlier rocks where they were.
    const float x = random.range(-0.45f, 0.45f) * s.size.x;
    const float z = random.range(0.1f, 0.95f) * s.size.y;
    addRock(builder, random, {x, heightAt(x, z), z}, random.range(0.3f, 1.1f));
  }
  return builder.build("SeaBed");
}

Mesh buildIslandMesh(std::uint64_t seed) {
  MeshBuilder builder;
  RandomSource random(seed);
  // Points are radius and height, from the bottom of the axis to its top. The change to grass at
  // 0.6 falls between the points at 0.45 and 0.7.
  const std::vector<Vec2> mound{{0.0f, -0.6f}, {4.2f, -0.6f}, {4.0f, 0.15f}, {3.2f, 0.45f}, {2.6f, 0.7f},
                                {1.6f, 1.15f}, {0.0f, 1.35f}};
  builder.addLathe(mound, 14, Tint([](const Vec3& p, const Vec3&) {
                     return p.y > 0.6f ? palette::kGrass : (p.y > 0.0f ? palette::kSand : palette::kWetSand);
                   }),
                   place({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.85f}));
  for (int i = 0; i < 5; ++i) {
    const float angle = random.range(0.0f, 2.0f * kPi);
    const float distance = random.range(2.8f, 3.8f);
    // The 0.85 repeats the mound's squash along z, so the rocks follow its oval outline: at
    // distance 3 a rock straight ahead sits at z = 2.55.
    addRock(builder, random, {std::cos(angle) * distance, 0.2f, std::sin(angle) * distance * 0.85f},
            random.range(0.25f, 0.55f));
  }
  // The mound is about 1.29 high at this spot, so a base at 1.2 sinks the foot of the trunk into
  // the ground.
  addPalm(builder, {-0.4f, 1.2f, 0.2f});
  return builder.build("Island");
}

Mesh buildBoatMesh(Color hull) {
  MeshBuilder builder;
  // The hull is the lower half of a lofted spindle, open on top, its gunwale at y = 0.4.
  const std::vector<LoftSection> outside{{-1.45f, {0.0f, 0.45f}, {0.55f, 0.55f}},
                                         {-1.1f, {0.0f, 0.4f}, {0.72f, 0.68f}},
                                         {0.0f, {0.0f, 0.4f}, {0.8f, 0.72f}},
                                         {1.0f, {0.0f, 0.42f}, {0.6f, 0.62f}},
                                         {1.5f, {0.0f, 0.5f}, {0.0f, 0.0f}}};
  std::vector<LoftSection> inside = outside;
  // The centres stay put, so both rims keep the same height; at the widest section this leaves a
  // wall 0.08 thick.
  for (LoftSection& s : inside) s.radii *= 0.9f;
  builder.addLoft(outside, 10, Tint([hull](const Vec3& p, const Vec3&) {
                    return p.y > 0.3f ? lighter(hull, 0.75f) : (p.y > -0.05f ? hull : darker(hull, 0.35f));
                  }),
                  Mat4(1.0f), 180.0f);
  builder.addLoft(inside, 10, palette::kWood, Mat4(1.0f), 180.0f, true);
  // The transom closes the square stern.
  std::vector<Vec2> transom;
  const LoftSection& stern = outside.front();
  // Traces the lower half of the stern section in the same 10 steps as the loft, so the corners
  // meet the hull: from (-0.55, 0.45) through the lowest point (0, -0.1) to (0.55, 0.45). Change
  // the two step counts together.
  for (int j = 0; j <= 10; ++j) {
    const float angle = kPi + kPi * static_cast<float>(j) / 10.0f;
    transom.push_back(stern.centre + Vec2(std::cos(angle), std::sin(angle)) * stern.radii);
  }
  builder.addSlab(transom, 0.06f, palette::kDarkWood, place({0.0f, 0.0f, stern.z + 0.03f}));
  for (std::size_t i = 0; i + 1 < outside.size(); ++i)
    for (const float side : {-1.0f, 1.0f}) {
      // At 0.95 of the radius the rail runs midway between the outer shell and the inner one at
      // 0.9. The last section has no radius, so both rails meet at the bow.
      const auto rim = [&](std::size_t k) {
        return Vec3(side * outside[k].radii.x * 0.95f, outside[k].centre.y, outside[k].z);
      };
      builder.addBeam(rim(i), rim(i + 1), 0.09f, palette::kDarkWood);
    }
  builder.addBox({1.1f, 0.06f, 0.35f}, palette::kDarkWood, place({0.0f, 0.25f, -0.55f}));
  builder.addBox({1.2f, 0.06f, 0.35f}, palette::kDarkWood, place({0.0f, 0.25f, 0.45f}));
  builder.addBox({0.6f, 0.04f, 1.8f}, darker(palette::kWood, 0.15f), place({0.0f, -0.17f, -0.1f}));
  for (const float side : {-1.0f, 1.0f})
    builder.addBox({0.06f, 0.06f, 1.6f}, palette::kDarkWood,
                   place({0.85f * side, 0.45f, -0.3f}, {0.0f, 8.0f * side, 20.0f * side}));
  return builder.build("Boat");
}

}  // namespace sc::art
