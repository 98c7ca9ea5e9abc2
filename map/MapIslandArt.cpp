/*
 * Builds the saga map's meshes by piling simple solids (lathes, cylinders, spheres, slabs, beams)
 * into a MeshBuilder. buildMapIslandMesh seeds a random source from the look and hands it, with
 * the builder, to the routine for its shape, which lays the shallows first and then adds mounds,
 * rocks, palms or coral through shared helpers. The draws come from that one source in sequence,
 * so adding, dropping or moving a draw changes whatever is drawn after it on islands of that
 * shape. The barrier, arrow and sea floor use no randomness and depend only on their arguments.
 */
#include "map/MapIslandArt.h"

#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"
#include "engine/math/MathUtil.h"
#include "engine/math/PerlinNoise.h"
#include "engine/math/RandomSource.h"

#include <cmath>
#include <vector>

namespace Brindle::Gameplay {

namespace {

using sc::Vec2;
using sc::Vec3;
using sc::art::MeshBuilder;
using sc::art::place;
namespace palette = sc::art::palette;

constexpr sc::Color kCoral{0.96f, 0.47f, 0.45f};
constexpr sc::Color kCoralPale{0.98f, 0.70f, 0.52f};
constexpr sc::Color kGold{1.0f, 0.80f, 0.18f};
constexpr sc::Color kRed{0.86f, 0.22f, 0.20f};
constexpr sc::Color kWhite{0.96f, 0.96f, 0.94f};
constexpr sc::Color kShallows{0.42f, 0.86f, 0.88f};

// Colours by height: grass above grassAbove, sand down to 0.05, wet sand below that. The threshold
// is captured by copy because the tint is used after this function has returned.
sc::art::Tint beachTint(float grassAbove) {
  return sc::art::Tint([grassAbove](const Vec3& p, const Vec3&) {
    return p.y > grassAbove ? palette::kGrass : (p.y > 0.05f ? palette::kSand : palette::kWetSand);
  });
}

// A mound of the given footprint radius and height, its shore a little below the water.
void addMound(MeshBuilder& b, Vec3 at, float radius, float height, float squash = 1.0f) {
  // Points are (radius, height) from the bottom centre up to the peak; starting and ending at
  // radius 0 closes the solid. With radius 2 and height 1.5 the slope passes (1.56, 0.525) and (1,
  // 1.2).
  const std::vector<Vec2> profile{{0.0f, -0.5f},
                                  {radius * 1.02f, -0.5f},
                                  {radius, 0.1f},
                                  {radius * 0.78f, height * 0.35f},
                                  {radius * 0.5f, height * 0.8f},
                                  {0.0f, height}};
  // Squash narrows the mound along z only. Grass starts at 0.4 of the height, so at 0.6 on a mound
  // 1.5 high.
  b.addLathe(profile, 16, beachTint(height * 0.4f), place(at, Vec3(0.0f), {1.0f, 1.0f, squash}));
}

void addRock(MeshBuilder& b, sc::RandomSource& random, Vec3 at, float size) {
  // Shifts where the noise is sampled, so that rocks of one size get different lumps. A noise
  // value of 0.5 gives a factor of 1.
  const float wobble = random.range(0.0f, 100.0f);
  const sc::Color tone = sc::lerp(palette::kRock, sc::art::darker(palette::kRock, 0.3f), random.value());
  b.addSphere(size, 7, 5, tone, place(at, {0.0f, random.range(0.0f, 360.0f), 0.0f}, {1.0f, 0.7f, 0.9f}),
              [wobble](const Vec3& d) { return 0.75f + 0.5f * sc::perlin(d.x * 1.7f + wobble, d.y * 1.7f, d.z * 1.7f); });
}

// Built upright at the origin in a builder of its own, then appended once, so that base, turn and
// scale move trunk and crown together.
void addPalm(MeshBuilder& b, sc::RandomSource& random, Vec3 base, float scale = 1.0f) {
  const float lean = random.range(-12.0f, 12.0f);
  const float turn = random.range(0.0f, 360.0f);
  MeshBuilder palm;
  Vec3 at(0.0f);
  for (int i = 0; i < 5; ++i) {
    const float bottom = 0.2f - 0.025f * static_cast<float>(i);
    palm.addCylinder(bottom, bottom - 0.02f, 0.7f, 6, i % 2 == 0 ? palette::kWood : palette::kDarkWood,
                     place(at, {0.0f, 0.0f, lean * 0.3f * static_cast<float>(i)}));
    // The foot of the next trunk piece. Each piece is 0.7 long but the step is 0.68, so neighbours
    // overlap. After five steps the crown is 3.4 up, and a lean of 10 has carried it to x = -1.2.
    at += Vec3(-0.012f * lean * static_cast<float>(i), 0.68f, 0.0f);
  }
  const std::vector<Vec2> leaf{{0.0f, 0.0f}, {0.9f, 0.2f}, {1.7f, 0.0f}, {0.9f, -0.12f}};
  // The leaf outline is drawn upright along +x. Reading the product from right to left, it is laid
  // flat, tipped down 30 degrees, then turned to its place round the crown. The tip, 1.7 out,
  // drops by 0.85; another order would tip the leaves the wrong way.
  const sc::Mat4 flat = place(Vec3(0.0f), {90.0f, 0.0f, 0.0f});
  const sc::Mat4 droop = place(Vec3(0.0f), {0.0f, 0.0f, -30.0f});
  for (int i = 0; i < 6; ++i)
    palm.addSlab(leaf, 0.05f, i % 2 == 0 ? palette::kGrass : sc::art::darker(palette::kGrass, 0.2f),
                 place(at, {0.0f, 60.0f * static_cast<float>(i), 0.0f}) * droop * flat);
  palm.addSphere(0.15f, 6, 4, palette::kDarkWood, place(at + Vec3(0.1f, -0.12f, 0.08f)));
  b.append(palm, place(base, {0.0f, turn, 0.0f}, Vec3(scale)));
}

// One colour is drawn for the whole clump; its three branches share a foot and each leans by 15 to
// 35 degrees.
void addCoral(MeshBuilder& b, sc::RandomSource& random, Vec3 at) {
  const sc::Color tone = random.value() < 0.5f ? kCoral : kCoralPale;
  for (int i = 0; i < 3; ++i) {
    const float angle = random.range(0.0f, 360.0f);
    b.addCylinder(0.12f, 0.05f, random.range(0.5f, 0.9f), 5, tone,
                  place(at, {random.range(15.0f, 35.0f), angle, 0.0f}));
  }
}

// A ring of shallow water round the shore, so every island reads against the deep sea.
void addShallows(MeshBuilder& b, float radius) {
  // The top lies at -0.08, under the atoll's lagoon disc, so the two never share a plane.
  b.addCylinder(radius * 1.35f, radius * 1.3f, 0.04f, 20, kShallows, place({0.0f, -0.12f, 0.0f}));
}

void buildRound(MeshBuilder& b, sc::RandomSource& random, float r) {
  addShallows(b, r);
  addMound(b, Vec3(0.0f), r, 0.9f + 0.25f * r, random.range(0.8f, 1.0f));
  const int palms = 1 + random.range(0, 3);
  for (int i = 0; i < palms; ++i) {
    const float a = random.range(0.0f, 2.0f * sc::kPi);
    const float d = random.range(0.0f, r * 0.4f);
    // The foot is set below the surface so that no gap shows on the slope: with r = 2.4 the peak
    // is at 1.5 and a palm in the middle starts at 1.18.
    addPalm(b, random, {std::cos(a) * d, 0.7f + 0.2f * r - d * 0.3f, std::sin(a) * d}, random.range(0.8f, 1.1f));
  }
  for (int i = 0; i < 3; ++i) {
    const float a = random.range(0.0f, 2.0f * sc::kPi);
    addRock(b, random, {std::cos(a) * r * 0.95f, 0.1f, std::sin(a) * r * 0.95f}, random.range(0.2f, 0.4f));
  }
}

void buildAtoll(MeshBuilder& b, sc::RandomSource& random, float r) {
  addShallows(b, r);
  // The ring spans 0.42 r to 1.02 r, and the lagoon disc of 0.5 r runs under its inner edge,
  // leaving no gap between them.
  b.addTorus(r * 0.72f, r * 0.3f, 20, 6, beachTint(0.3f), place({0.0f, 0.0f, 0.0f}, Vec3(0.0f), {1.0f, 0.55f, 1.0f}));
  b.addCylinder(r * 0.5f, r * 0.5f, 0.04f, 16, kShallows, place({0.0f, -0.02f, 0.0f}));
  const int palms = 2 + random.range(0, 3);
  for (int i = 0; i < palms; ++i) {
    const float a = random.range(0.0f, 2.0f * sc::kPi);
    addPalm(b, random, {std::cos(a) * r * 0.72f, 0.1f, std::sin(a) * r * 0.72f}, random.range(0.6f, 0.85f));
  }
}

void buildReef(MeshBuilder& b, sc::RandomSource& random, float r) {
  addShallows(b, r);
  addMound(b, Vec3(0.0f), r * 0.6f, 0.6f);
  for (int i = 0; i < 7; ++i) {
    const float a = random.range(0.0f, 2.0f * sc::kPi);
    // Rocks start inside the 0.6 r mound and reach out past its shore into the shallows.
    const float d = random.range(r * 0.3f, r * 0.9f);
    addRock(b, random, {std::cos(a) * d, 0.2f, std::sin(a) * d}, random.range(0.35f, 0.8f));
  }
  for (int i = 0; i < 5; ++i) {
    const float a = random.range(0.0f, 2.0f * sc::kPi);
    addCoral(b, random, {std::cos(a) * r * 0.95f, -0.1f, std::sin(a) * r * 0.95f});
  }
  addPalm(b, random, {0.0f, 0.5f, 0.0f}, 0.8f);
}

void buildCrescent(MeshBuilder& b, sc::RandomSource& random, float r) {
  addShallows(b, r);
  const float sweep = random.range(140.0f, 200.0f);
  const float facing = random.range(0.0f, 360.0f);
  for (int i = 0; i < 5; ++i) {
    // Spreads the five mounds evenly about facing: a sweep of 160 around 90 gives 10, 50, 90, 130
    // and 170 degrees. Even at a sweep of 200 neighbours are about 0.51 r apart, less than their
    // radii together, so they merge into one curved ridge.
    const float a = (facing + sweep * (static_cast<float>(i) / 4.0f - 0.5f)) * sc::kDegToRad;
    const float size = r * (i == 2 ? 0.5f : 0.38f);
    addMound(b, {std::cos(a) * r * 0.6f, 0.0f, std::sin(a) * r * 0.6f}, size, 0.7f + size * 0.3f);
    if (i % 2 == 0) addPalm(b, random, {std::cos(a) * r * 0.6f, 0.6f + size * 0.2f, std::sin(a) * r * 0.6f}, 0.75f);
  }
}

void buildTwins(MeshBuilder& b, sc::RandomSource& random, float r) {
  addShallows(b, r);
  const float a = random.range(0.0f, sc::kPi);
  const Vec3 offset(std::cos(a) * r * 0.45f, 0.0f, std::sin(a) * r * 0.45f);
  addMound(b, offset, r * 0.55f, 1.1f);
  addMound(b, -offset, r * 0.42f, 0.8f);
  addPalm(b, random, offset + Vec3(0.0f, 0.9f, 0.0f));
  addRock(b, random, -offset + Vec3(0.0f, 0.5f, 0.0f), 0.45f);
  // Both ends lie inside the mounds, so the beam shows only where it crosses the dip between them.
  b.addBeam(offset + Vec3(0.0f, 0.5f, 0.0f), -offset + Vec3(0.0f, 0.45f, 0.0f), 0.12f, palette::kWood);
}

void addLighthouse(MeshBuilder& b, Vec3 base) {
  for (int i = 0; i < 4; ++i) {
    // Each section's top radius is the next one's bottom (0.55, 0.48, 0.41, 0.34, 0.27), which
    // keeps the taper smooth. Four sections of 0.8 put the lamp at 3.2.
    const float bottom = 0.55f - 0.07f * static_cast<float>(i);
    b.addCylinder(bottom, bottom - 0.07f, 0.8f, 10, i % 2 == 0 ? kWhite : kRed,
                  place(base + Vec3(0.0f, 0.8f * static_cast<float>(i), 0.0f)));
  }
  const Vec3 top = base + Vec3(0.0f, 3.2f, 0.0f);
  b.addCylinder(0.35f, 0.35f, 0.4f, 8, kGold, place(top));
  b.addCylinder(0.45f, 0.0f, 0.5f, 8, kRed, place(top + Vec3(0.0f, 0.4f, 0.0f)));
}

void addTreasure(MeshBuilder& b, Vec3 base) {
  b.addBox({0.9f, 0.5f, 0.6f}, palette::kDarkWood, place(base + Vec3(0.0f, 0.25f, 0.0f)));
  b.addBox({0.95f, 0.1f, 0.65f}, kGold, place(base + Vec3(0.0f, 0.5f, 0.0f)));
  for (int i = 0; i < 5; ++i)
    b.addCylinder(0.12f, 0.12f, 0.04f, 8, kGold,
                  place(base + Vec3(-0.6f + 0.3f * static_cast<float>(i), 0.02f + 0.04f * static_cast<float>(i % 2),
                                    0.45f)));
}

// The lighthouse, the chest and the feet of the palms depend on r alone; the seed alters only the
// palms' lean and turn and the shore rocks.
void buildBonus(MeshBuilder& b, sc::RandomSource& random, float r) {
  addShallows(b, r);
  addMound(b, Vec3(0.0f), r, 1.6f);
  addLighthouse(b, {-r * 0.25f, 1.3f, r * 0.15f});
  addTreasure(b, {r * 0.35f, 0.9f, -r * 0.3f});
  addPalm(b, random, {r * 0.4f, 0.9f, r * 0.3f});
  addPalm(b, random, {-r * 0.5f, 0.7f, -r * 0.35f}, 0.8f);
  for (int i = 0; i < 4; ++i) {
    const float a = random.range(0.0f, 2.0f * sc::kPi);
    addRock(b, random, {std::cos(a) * r, 0.1f, std::sin(a) * r}, random.range(0.3f, 0.5f));
  }
}

}  // namespace

sc::Mesh buildMapIslandMesh(const IslandLook& look) {
  MeshBuilder b;
  sc::RandomSource random(look.seed);
  // A new IslandShape needs a case here; without one the builder stays empty.
  switch (look.shape) {
    case IslandShape::Round: buildRound(b, random, look.radius); break;
    case IslandShape::Atoll: buildAtoll(b, random, look.radius); break;
    case IslandShape::Reef: buildReef(b, random, look.radius); break;
    case IslandShape::Crescent: buildCrescent(b, random, look.radius); break;
    case IslandShape::Twins: buildTwins(b, random, look.radius); break;
    case IslandShape::Bonus: buildBonus(b, random, look.radius); break;
  }
  return b.build("MapIsland");
}

sc::Mesh buildMapBarrierMesh(float width) {
  MeshBuilder b;
  const float half = width * 0.5f;
  b.addBeam({-half, 0.25f, 0.0f}, {half, 0.25f, 0.0f}, 0.06f, palette::kRope);
  // Counts the gaps, not the floats, and rounds down: a width of 10 gives 11 gaps of about 0.91
  // and 12 floats, the first and last at the buoys.
  const int floats = static_cast<int>(width / 0.9f);
  for (int i = 0; i <= floats; ++i) {
    const float x = -half + width * static_cast<float>(i) / static_cast<float>(floats);
    b.addSphere(0.28f, 8, 5, i % 2 == 0 ? kRed : kWhite, place({x, 0.2f, 0.0f}, Vec3(0.0f), {1.2f, 0.8f, 0.8f}));
  }
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 at(side * half, 0.0f, 0.0f);
    b.addCylinder(0.5f, 0.45f, 0.5f, 10, kRed, place(at));
    b.addCylinder(0.3f, 0.25f, 0.7f, 10, kWhite, place(at + Vec3(0.0f, 0.5f, 0.0f)));
    b.addCylinder(0.25f, 0.0f, 0.4f, 10, kRed, place(at + Vec3(0.0f, 1.2f, 0.0f)));
  }
  return b.build("MapBarrier");
}

sc::Mesh buildMapArrowMesh() {
  MeshBuilder b;
  const std::vector<Vec2> outline{{-0.45f, -1.5f}, {0.45f, -1.5f}, {0.45f, 0.2f}, {1.1f, 0.2f},
                                  {0.0f, 1.5f},    {-1.1f, 0.2f},  {-0.45f, 0.2f}};
  // The outline points along +y; the quarter turn about x lays it flat, pointing along +z.
  b.addSlab(outline, 0.25f, kGold, place(Vec3(0.0f), {90.0f, 0.0f, 0.0f}));
  return b.build("MapArrow");
}

sc::Mesh buildMapSeaFloorMesh(Vec2 size) {
  MeshBuilder b;
  // The box is centred on the origin, so the floor's surface is 0.1 above where the mesh is
  // placed.
  b.addBox({size.x, 0.2f, size.y}, sc::Color{0.30f, 0.62f, 0.72f}, place(Vec3(0.0f)));
  return b.build("MapSeaFloor");
}

}  // namespace Brindle::Gameplay
