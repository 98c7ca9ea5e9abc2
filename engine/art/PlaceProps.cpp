/*
 * Builds the meshes of the scattered scenery and maps a PlaceProp to its name and back.
 * buildPlacePropMesh picks one shape helper, lets it add parts to a fresh MeshBuilder, then names
 * the result through placePropName. placePropNamed compares against the same function, so a name
 * edited there changes both the mesh name and the text the lookup accepts. No state is kept
 * between calls, and the helpers that use random numbers seed them with constants.
 */
#include "engine/art/PlaceProps.h"

#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"
#include "engine/math/MathUtil.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/RandomSource.h"

#include <cmath>
#include <string>

namespace sc::art {

namespace {

constexpr std::string_view kPrefix = "Prop_";

void rocks(MeshBuilder& b) {
  RandomSource random(11);
  for (int i = 0; i < 3; ++i) {
    // Sizes run 0.9, 0.65, 0.4 while x runs -0.6, 0.1, 0.8, so the stones shrink along +x.
    const float size = 0.9f - 0.25f * static_cast<float>(i);
    // Shifts where the noise is sampled, so the three stones do not share the same lumps.
    const float wobble = random.range(0.0f, 50.0f);
    b.addSphere(size, 8, 6, lerp(palette::kRock, darker(palette::kRock, 0.3f), random.value()),
                place({0.7f * static_cast<float>(i) - 0.6f, size * 0.3f, random.range(-0.3f, 0.3f)},
                      {0.0f, random.range(0.0f, 360.0f), 0.0f}, {1.0f, 0.75f, 0.9f}),
                [wobble](const Vec3& d) { return 0.8f + 0.4f * perlin(d.x * 1.5f + wobble, d.y * 1.5f, d.z * 1.5f); });
  }
}

void reeds(MeshBuilder& b) {
  RandomSource random(7);
  const Color stem = hexColor(0x6E9B3A);
  for (int i = 0; i < 9; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / 9.0f;
    const Vec3 foot{std::cos(angle) * 0.35f, -0.2f, std::sin(angle) * 0.35f};
    const float height = random.range(1.2f, 1.9f);
    // The stem leans outward: its top lies at 1.4 times the foot's radius, 0.49 against 0.35. With
    // the foot at y = -0.2, the tops end up between about 1.0 and 1.7.
    const Vec3 top = foot + Vec3{foot.x * 0.4f, height, foot.z * 0.4f};
    b.addBeam(foot, top, 0.05f, lerp(stem, darker(stem, 0.3f), random.value()));
    // A brown head on every other stem.
    if (i % 2 == 0) b.addCylinder(0.07f, 0.07f, 0.3f, 6, hexColor(0x7A4A25), place(top - Vec3(0.0f, 0.35f, 0.0f)));
  }
}

void coral(MeshBuilder& b) {
  const Color pink = hexColor(0xFF7F7F);
  b.addSphere(0.55f, 8, 5, darker(pink, 0.2f), place({0.0f, -0.25f, 0.0f}, Vec3(0.0f), {1.2f, 0.6f, 1.0f}));
  for (int i = 0; i < 6; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / 6.0f;
    const Vec3 from{std::cos(angle) * 0.2f, -0.1f, std::sin(angle) * 0.2f};
    // The i % 3 term ends the branches at y = 0.35, 0.45 or 0.55, two of each, as they lean out
    // from radius 0.2 to 0.55.
    const Vec3 to = from + Vec3{std::cos(angle) * 0.35f, 0.45f + 0.1f * static_cast<float>(i % 3), std::sin(angle) * 0.35f};
    b.addBeam(from, to, 0.12f, pink);
    b.addSphere(0.1f, 6, 4, lighter(pink, 0.25f), place(to));
  }
}

void driftwood(MeshBuilder& b) {
  // The turn about z lays the cylinder along +x; starting at x = -1.1 centres its length of 2.2 on
  // the origin.
  b.addCylinder(0.16f, 0.12f, 2.2f, 8, palette::kWood, place({-1.1f, 0.0f, 0.0f}, {0.0f, 0.0f, -90.0f}));
  b.addBeam({0.2f, 0.0f, 0.0f}, {0.6f, 0.1f, 0.45f}, 0.09f, palette::kDarkWood);
  b.addBeam({-0.5f, 0.0f, 0.0f}, {-0.8f, 0.08f, -0.35f}, 0.07f, palette::kDarkWood);
}

void crate(MeshBuilder& b) {
  constexpr float kSide = 0.8f;
  b.addBox(Vec3(kSide), palette::kWood, place({0.0f, 0.15f, 0.0f}, {0.0f, 0.0f, 8.0f}));
  // Dark slats round the sides and a cross on top.
  for (const float y : {-0.2f, 0.5f})
    b.addBox({kSide + 0.04f, 0.1f, kSide + 0.04f}, palette::kDarkWood, place({0.0f, y, 0.0f}, {0.0f, 0.0f, 8.0f}));
  b.addBeam({-0.35f, 0.57f, -0.35f}, {0.35f, 0.57f, 0.35f}, 0.08f, palette::kDarkWood);
}

void buoy(MeshBuilder& b) {
  const Color red = hexColor(0xE63946);
  b.addSphere(0.4f, 10, 6, Tint([red](const Vec3& p, const Vec3&) {
                // p is in the ball's own space, before it is raised by 0.1, so the white band
                // stays on the ball's equator.
                return std::fabs(p.y) < 0.1f ? Color::white() : red;
              }),
              place({0.0f, 0.1f, 0.0f}));
  b.addCylinder(0.05f, 0.05f, 0.7f, 6, palette::kMetal, place({0.0f, 0.4f, 0.0f}));
  b.addSphere(0.1f, 6, 4, palette::kCoin, place({0.0f, 1.15f, 0.0f}));
}

}  // namespace

std::string_view placePropName(PlaceProp prop) {
  switch (prop) {
    case PlaceProp::Rock: return "Prop_Rock";
    case PlaceProp::Reed: return "Prop_Reed";
    case PlaceProp::Coral: return "Prop_Coral";
    case PlaceProp::Driftwood: return "Prop_Driftwood";
    case PlaceProp::Crate: return "Prop_Crate";
    case PlaceProp::Buoy: return "Prop_Buoy";
  }
  return "Prop_Rock";
}

std::optional<PlaceProp> placePropNamed(std::string_view name) {
  if (!name.starts_with(kPrefix)) return std::nullopt;
  // A new prop has to be added to kPlaceProps as well as the enum, or its name is not found here.
  for (const PlaceProp prop : kPlaceProps)
    if (placePropName(prop) == name) return prop;
  return std::nullopt;
}

bool placePropFloats(PlaceProp prop) {
  return prop == PlaceProp::Driftwood || prop == PlaceProp::Crate || prop == PlaceProp::Buoy;
}

Mesh buildPlacePropMesh(PlaceProp prop) {
  MeshBuilder b;
  switch (prop) {
    case PlaceProp::Rock: rocks(b); break;
    case PlaceProp::Reed: reeds(b); break;
    case PlaceProp::Coral: coral(b); break;
    case PlaceProp::Driftwood: driftwood(b); break;
    case PlaceProp::Crate: crate(b); break;
    case PlaceProp::Buoy: buoy(b); break;
  }
  return b.build(std::string(placePropName(prop)));
}

}  // namespace sc::art
