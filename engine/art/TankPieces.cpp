/*
 * Builds the parts of the fish tank from simple solids: the glass, the frame with its sand floor,
 * and the decorations. The glass and frame take the same kind of size and are centred alike, so
 * they fit together only when built with equal sizes. A decoration is modelled roughly in place by
 * one helper, then measured and shifted so that its lowest point rests on y = 0. The seed matters
 * only to the rock and the plant; the other helpers draw nothing at random.
 */
#include "engine/art/TankPieces.h"

#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"
#include "engine/math/MathUtil.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/RandomSource.h"

#include <cmath>
#include <string>

namespace sc::art {

namespace {

constexpr float kPane = 0.04f;
const Color kGlass(0.75f, 0.92f, 1.0f, 0.22f);

void rock(MeshBuilder& b, RandomSource& random) {
  // Three lumps shrink from 0.5 through 0.38 to 0.26 while moving along x from -0.3 to 0.4, close
  // enough to merge into one mass.
  for (int i = 0; i < 3; ++i) {
    const float size = 0.5f - 0.12f * static_cast<float>(i);
    const float wobble = random.range(0.0f, 50.0f);
    b.addSphere(size, 7, 5, lerp(palette::kRock, darker(palette::kRock, 0.35f), random.value()),
                place({0.35f * static_cast<float>(i) - 0.3f, size * 0.6f, random.range(-0.15f, 0.15f)},
                      {0.0f, random.range(0.0f, 360.0f), 0.0f}, {1.0f, 0.8f, 0.9f}),
                [wobble](const Vec3& d) { return 0.75f + 0.5f * perlin(d.x * 1.5f + wobble, d.y * 1.5f, d.z * 1.5f); });
  }
}

void castle(MeshBuilder& b) {
  const Color stone = hexColor(0xC9B79C);
  const Color roof = hexColor(0xB5523B);
  b.addBox({0.8f, 0.6f, 0.5f}, stone, place({0.0f, 0.3f, 0.0f}));
  for (const float x : {-0.45f, 0.45f}) {
    b.addCylinder(0.17f, 0.17f, 0.9f, 8, lighter(stone, 0.1f), place({x, 0.0f, 0.0f}));
    b.addCylinder(0.22f, 0.0f, 0.35f, 8, roof, place({x, 0.9f, 0.0f}));
  }
  // Blocks 0.12 high centred at 0.66 stand exactly on the body's top at 0.6, spread evenly between
  // the towers from x = -0.27 to 0.27.
  for (int i = 0; i < 4; ++i)
    b.addBox({0.12f, 0.12f, 0.5f}, stone, place({-0.27f + 0.18f * static_cast<float>(i), 0.66f, 0.0f}));
  b.addBox({0.22f, 0.32f, 0.04f}, palette::kDarkWood, place({0.0f, 0.16f, -0.25f}));
}

void plant(MeshBuilder& b, RandomSource& random) {
  // The outline is one unit tall, so the y scale below is the blade's height in world units.
  const std::vector<Vec2> blade{{-0.05f, 0.0f}, {0.05f, 0.0f}, {0.03f, 0.6f}, {0.0f, 1.0f}, {-0.03f, 0.6f}};
  for (int i = 0; i < 7; ++i) {
    const float height = random.range(0.6f, 1.1f);
    const Color green = lerp(hexColor(0x2E9E5B), hexColor(0x7BC96F), random.value());
    b.addSlab(blade, 0.02f, green,
              place({random.range(-0.2f, 0.2f), 0.0f, random.range(-0.2f, 0.2f)},
                    {random.range(-15.0f, 15.0f), random.range(0.0f, 180.0f), random.range(-20.0f, 20.0f)},
                    {1.0f, height, 1.0f}));
  }
  b.addSphere(0.22f, 6, 3, palette::kRock, place({0.0f, 0.0f, 0.0f}, Vec3(0.0f), {1.0f, 0.4f, 1.0f}));
}

void shell(MeshBuilder& b) {
  const Color pink = hexColor(0xF4A6A6);
  // A scallop: a fan of ribs rising to a hinge at the back.
  constexpr int kRibs = 7;
  for (int i = 0; i < kRibs; ++i) {
    // Spreads the ribs evenly over 120 degrees: with seven of them the angles are -60, -40 and so
    // on up to 60. The division needs at least two ribs.
    const float angle = -60.0f + 120.0f * static_cast<float>(i) / static_cast<float>(kRibs - 1);
    b.addLoft({{0.0f, {0.0f, 0.0f}, {0.03f, 0.03f}}, {0.25f, {0.0f, 0.05f}, {0.06f, 0.09f}}, {0.5f, {0.0f, 0.0f}, {0.08f, 0.04f}}},
              6, i % 2 == 0 ? pink : lighter(pink, 0.3f), place({0.0f, 0.02f, -0.2f}, {-10.0f, angle, 0.0f}));
  }
  b.addBox({0.16f, 0.06f, 0.08f}, darker(pink, 0.2f), place({0.0f, 0.03f, -0.22f}));
}

void chest(MeshBuilder& b) {
  b.addBox({0.8f, 0.4f, 0.5f}, palette::kWood, place({0.0f, 0.2f, 0.0f}));
  // The loft runs along z, so a quarter turn lays the rounded lid along the chest's length. Its
  // lower half is hidden inside the box.
  b.addLoft({{-0.4f, {0.0f, 0.0f}, {0.25f, 0.18f}}, {0.4f, {0.0f, 0.0f}, {0.25f, 0.18f}}}, 8, palette::kDarkWood,
            place({0.0f, 0.42f, 0.0f}, {0.0f, 90.0f, 0.0f}));
  // Slightly deeper than the chest (0.54 against 0.5) and higher than the lid, so the bands stand
  // out and do not share a surface with the wood.
  for (const float x : {-0.3f, 0.3f}) b.addBox({0.06f, 0.62f, 0.54f}, palette::kCoin, place({x, 0.32f, 0.0f}));
  b.addBox({0.12f, 0.14f, 0.04f}, palette::kCoin, place({0.0f, 0.38f, -0.27f}));
  // Each coin is raised by its own thickness and shifted by 0.08, less than its width of 0.14, so
  // it partly overlaps the one before.
  for (int i = 0; i < 4; ++i)
    b.addCylinder(0.07f, 0.07f, 0.02f, 8, palette::kCoin, place({-0.55f + 0.08f * static_cast<float>(i), 0.02f * static_cast<float>(i), -0.3f}));
}

}  // namespace

std::string_view decorationName(Decoration decoration) {
  switch (decoration) {
    case Decoration::Rock: return "Rock";
    case Decoration::Castle: return "Castle";
    case Decoration::Plant: return "Plant";
    case Decoration::Shell: return "Shell";
    case Decoration::Chest: return "Chest";
  }
  // Reached only by a value outside the enum.
  return "Rock";
}

Mesh buildTankGlassMesh(Vec3 size) {
  MeshBuilder b;
  const Vec3 half = size * 0.5f;
  b.addBox({size.x, kPane, size.z}, kGlass, place({0.0f, kPane * 0.5f, 0.0f}));
  // Walls are centred on the edges of the given size, so half of each pane's thickness lies
  // outside it.
  for (const float side : {-1.0f, 1.0f}) {
    b.addBox({size.x, size.y, kPane}, kGlass, place({0.0f, half.y, side * half.z}));
    b.addBox({kPane, size.y, size.z}, kGlass, place({side * half.x, half.y, 0.0f}));
  }
  return b.build("TankGlass", Shading::Smooth);
}

Mesh buildTankFrameMesh(Vec3 size) {
  MeshBuilder b;
  const Color frame = hexColor(0x263445);
  const Vec3 half = size * 0.5f;
  constexpr float kEdge = 0.12f;
  for (const float x : {-half.x, half.x})
    for (const float z : {-half.z, half.z}) b.addBox({kEdge, size.y, kEdge}, frame, place({x, half.y, z}));
  for (const float y : {kEdge * 0.5f, size.y - kEdge * 0.5f})
    for (const float z : {-half.z, half.z}) {
      b.addBox({size.x + kEdge, kEdge, kEdge}, frame, place({0.0f, y, z}));
      // The sign of z picks the left or right edge, so this one loop also lays both side bars:
      // with a width of 6, the pass with negative z places the bar at x = -3.
      b.addBox({kEdge, kEdge, size.z + kEdge}, frame, place({z < 0.0f ? -half.x : half.x, y, 0.0f}));
    }
  // The sand spans y = 0.04 to 0.22 and so rests on the glass floor. The height 0.13 is fixed, so
  // it has to change along with kPane.
  b.addBox({size.x - kPane * 2.0f, 0.18f, size.z - kPane * 2.0f}, palette::kSand, place({0.0f, 0.13f, 0.0f}));
  return b.build("TankFrame");
}

Mesh buildDecorationMesh(Decoration decoration, std::uint64_t seed) {
  RandomSource random(seed);
  MeshBuilder parts;
  switch (decoration) {
    case Decoration::Rock: rock(parts, random); break;
    case Decoration::Castle: castle(parts); break;
    case Decoration::Plant: plant(parts, random); break;
    case Decoration::Shell: shell(parts); break;
    case Decoration::Chest: chest(parts); break;
  }
  // Lumps and leaves land where they land; the whole then sits on the tank floor.
  MeshBuilder resting;
  // The parts must be complete before their bounds are read: a lowest point at -0.1 lifts the
  // whole by 0.1.
  resting.append(parts, place({0.0f, -parts.bounds().min().y, 0.0f}));
  return resting.build("Decoration" + std::string(decorationName(decoration)));
}

}  // namespace sc::art
