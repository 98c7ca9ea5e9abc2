/*
 * Builds the meshes of the level's objects from simple parts: boxes, cylinders, tori, slabs and
 * lathed profiles. Each builder fills its own MeshBuilder and returns a named mesh, so calls are
 * independent of one another. buildRubbishMesh chooses among the private rubbish helpers, while
 * buildTableMesh makes a common table and then dresses it for its kind. addArc and boltOutline
 * supply shapes that several objects reuse.
 */
#include "engine/art/Props.h"

#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"
#include "engine/math/MathUtil.h"

#include <cmath>
#include <string>

namespace sc::art {

namespace {

// Small boxes along half a circle standing in the x-y plane: handles and arches.
void addArc(MeshBuilder& builder, float radius, float thickness, Color color, const Mat4& at) {
  constexpr int kPieces = 9;
  for (int i = 0; i < kPieces; ++i) {
    // The half step puts a piece's centre in the middle of its share of the arc: 10, 30 and so on
    // to 170 degrees. Piece 4 sits at 90 degrees, the top, where the rotation below comes to zero.
    const float angle = kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(kPieces);
    // An equal share of the half circle, lengthened by 15% so that neighbouring boxes overlap and
    // leave no gaps at the bends. A radius of 0.12 gives about 0.048.
    const float piece = radius * kPi / static_cast<float>(kPieces) * 1.15f;
    builder.addBox({piece, thickness, thickness}, color,
                   at * place({std::cos(angle) * radius, std::sin(angle) * radius, 0.0f},
                              {0.0f, 0.0f, angle * kRadToDeg - 90.0f}));
  }
}

// A lightning bolt on the x-y plane, about `size` tall.
std::vector<Vec2> boltOutline(float size) {
  // The points are fractions of the size around the origin, so 0.26 spans y from -0.13 to 0.13 and
  // is 0.13 wide.
  const float s = size;
  return {{0.1f * s, 0.5f * s}, {-0.25f * s, -0.05f * s}, {0.0f, -0.05f * s}, {-0.1f * s, -0.5f * s},
          {0.25f * s, 0.08f * s}, {0.0f, 0.08f * s}};
}

Mesh bottle() {
  MeshBuilder b;
  const Color glass = hexColor(0x3FA34D);
  // Pairs of radius and height. Starting and ending at radius 0 closes both ends.
  const std::vector<Vec2> profile{{0.0f, 0.0f},  {0.09f, 0.0f},  {0.1f, 0.02f},   {0.1f, 0.1f},    {0.1f, 0.19f},
                                  {0.1f, 0.22f}, {0.06f, 0.3f}, {0.035f, 0.34f}, {0.035f, 0.42f}, {0.0f, 0.42f}};
  b.addLathe(profile, 8, Tint([glass](const Vec3& p, const Vec3&) {
               // Heights are measured along the bottle before it is laid down. The quarter turn
               // about x then points its neck along +z, and the shift of -0.21 centres its length
               // of 0.42 on the origin.
               return p.y > 0.095f && p.y < 0.185f ? hexColor(0xF2E6C9) : glass;  // the label
             }),
             place({0.0f, 0.0f, -0.21f}, {90.0f, 0.0f, 0.0f}));
  b.addCylinder(0.03f, 0.03f, 0.04f, 6, palette::kWood, place({0.0f, 0.0f, 0.21f}, {90.0f, 0.0f, 0.0f}));
  return b.build("RubbishBottle");
}

Mesh can() {
  MeshBuilder b;
  const std::vector<Vec2> profile{{0.0f, 0.0f},    {0.06f, 0.0f},  {0.07f, 0.015f}, {0.07f, 0.08f},
                                  {0.07f, 0.12f},  {0.07f, 0.185f}, {0.06f, 0.2f},  {0.0f, 0.2f}};
  b.addLathe(profile, 10, Tint([](const Vec3& p, const Vec3&) {
               // The ends are tested first, so the profile's bevels at 0 and from 0.185 up turn
               // metal before the white band is considered.
               if (p.y < 0.01f || p.y > 0.18f) return palette::kMetal;
               return p.y > 0.07f && p.y < 0.11f ? Color::white() : hexColor(0xD7263D);
             }),
             place({0.0f, 0.0f, -0.1f}, {90.0f, 0.0f, 0.0f}));
  return b.build("RubbishCan");
}

Mesh tire() {
  MeshBuilder b;
  b.addTorus(0.2f, 0.09f, 14, 6, hexColor(0x2B2B30));
  // The disc's radius of 0.12 reaches just past the ring's inner edge at 0.2 - 0.09 = 0.11, so the
  // hub meets the rubber without a gap.
  b.addCylinder(0.12f, 0.12f, 0.06f, 10, palette::kMetal, place({0.0f, -0.03f, 0.0f}));
  return b.build("RubbishTire");
}

Mesh bag() {
  MeshBuilder b;
  const Color plastic(0.93f, 0.95f, 0.97f);
  // The function below scales the sphere between 0.7 and 1.0, so the creases only push inward and
  // the bag never outgrows its flattened ball.
  b.addSphere(0.2f, 8, 6, plastic, place(Vec3(0.0f), Vec3(0.0f), {1.0f, 0.55f, 0.8f}),
              [](const Vec3& d) { return 0.85f + 0.15f * std::sin(d.x * 9.0f) * std::cos(d.z * 7.0f); });
  for (const float side : {-1.0f, 1.0f}) addArc(b, 0.07f, 0.025f, plastic, place({side * 0.07f, 0.08f, 0.0f}, {0.0f, 90.0f, 0.0f}));
  return b.build("RubbishBag");
}

Mesh boot() {
  MeshBuilder b;
  const Color leather = hexColor(0x6B4A2B);
  const std::vector<Vec2> upper{{-0.1f, 0.0f},  {0.12f, 0.0f},  {0.2f, 0.03f},  {0.2f, 0.08f},
                                {0.05f, 0.12f}, {0.02f, 0.32f}, {-0.1f, 0.32f}};
  // The outline runs from heel to toe along x, from -0.1 to 0.2. The quarter turn about y points
  // the toe towards -z, which is why the sole below is centred at z = -0.05.
  b.addSlab(upper, 0.13f, leather, place({-0.05f, -0.16f, 0.0f}, {0.0f, 90.0f, 0.0f}));
  b.addBox({0.14f, 0.03f, 0.33f}, darker(leather, 0.5f), place({0.0f, -0.16f, -0.05f}));
  b.addBox({0.15f, 0.03f, 0.14f}, darker(leather, 0.3f), place({0.0f, 0.15f, 0.1f}));
  return b.build("RubbishBoot");
}

// Legs are centred at half their height, so they stand on y = 0 whatever height is passed.
void addLegs(MeshBuilder& b, float halfWidth, float halfDepth, float height, Color color) {
  for (const float x : {-halfWidth, halfWidth})
    for (const float z : {-halfDepth, halfDepth}) b.addBox({0.1f, height, 0.1f}, color, place({x, height * 0.5f, z}));
}

}  // namespace

std::string_view rubbishName(RubbishKind kind) {
  switch (kind) {
    case RubbishKind::Bottle: return "Bottle";
    case RubbishKind::Can: return "Can";
    case RubbishKind::Tire: return "Tire";
    case RubbishKind::Bag: return "Bag";
    case RubbishKind::Boot: return "Boot";
  }
  // A value outside the enum counts as a bottle, matching the fallback in buildRubbishMesh.
  return "Bottle";
}

// buildTableMesh appends this text to "Table" for the mesh name, so a change here renames the
// meshes too.
std::string_view tableName(TableKind kind) {
  switch (kind) {
    case TableKind::Fishing: return "Fishing";
    case TableKind::Shop: return "Shop";
    case TableKind::Upgrade: return "Upgrade";
  }
  return "Fishing";
}

Mesh buildRubbishMesh(RubbishKind kind) {
  switch (kind) {
    case RubbishKind::Bottle: return bottle();
    case RubbishKind::Can: return can();
    case RubbishKind::Tire: return tire();
    case RubbishKind::Bag: return bag();
    case RubbishKind::Boot: return boot();
  }
  return bottle();
}

Mesh buildBarrelMesh() {
  MeshBuilder b;
  const Color body = palette::kEnergy;
  const Color hoop = hexColor(0x26402A);
  std::vector<Vec2> profile{{0.0f, 0.0f}};
  constexpr int kRings = 8;
  for (int i = 0; i <= kRings; ++i) {
    const float y = 0.7f * static_cast<float>(i) / static_cast<float>(kRings);
    // The sine bulges the side from a radius of 0.22 at both ends to 0.27 at the middle ring. The
    // points at radius 0 before and after the loop close the bottom and the lid.
    profile.emplace_back(0.22f + 0.05f * std::sin(kPi * static_cast<float>(i) / static_cast<float>(kRings)), y);
  }
  profile.emplace_back(0.0f, 0.7f);
  b.addLathe(profile, 12, Tint([body, hoop](const Vec3& p, const Vec3&) {
               // Rings lie 0.0875 apart, so those at 0.0875 and 0.6125 fall within 0.04 of a
               // hoop's centre, while 0.175 and 0.525 do not. Changing kRings moves the rings and
               // can lose the hoops.
               const bool onHoop = std::fabs(p.y - 0.12f) < 0.04f || std::fabs(p.y - 0.58f) < 0.04f;
               return p.y >= 0.69f ? darker(body, 0.2f) : (onHoop ? hoop : body);
             }),
             place({0.0f, -0.35f, 0.0f}));
  // The marks sit at 0.27, the barrel's widest radius, so they are not buried in its side. The
  // second is turned half round to face the other way.
  b.addSlab(boltOutline(0.26f), 0.03f, palette::kCoin, place({0.0f, 0.0f, -0.27f}));
  b.addSlab(boltOutline(0.26f), 0.03f, palette::kCoin, place({0.0f, 0.0f, 0.27f}, {0.0f, 180.0f, 0.0f}));
  return b.build("EnergyBarrel");
}

Mesh buildTableMesh(TableKind kind) {
  MeshBuilder b;
  const Color top = kind == TableKind::Upgrade ? hexColor(0x8A97A8) : palette::kWood;
  // The top surface comes out at 0.85 + 0.05 = 0.9. Goods are placed from that height: a box 0.22
  // tall has its centre at 1.01.
  b.addBox({1.8f, 0.1f, 0.9f}, top, place({0.0f, 0.85f, 0.0f}));
  b.addBox({1.7f, 0.08f, 0.8f}, darker(top, 0.25f), place({0.0f, 0.76f, 0.0f}));
  addLegs(b, 0.78f, 0.33f, 0.75f, palette::kDarkWood);
  switch (kind) {
    case TableKind::Fishing:
      b.addBox({0.5f, 0.22f, 0.3f}, hexColor(0x2F7DC1), place({-0.45f, 1.01f, 0.1f}));
      b.addBox({0.52f, 0.05f, 0.32f}, hexColor(0x1D4F7A), place({-0.45f, 1.14f, 0.1f}));
      b.addCylinder(0.02f, 0.012f, 1.9f, 5, palette::kDarkWood, place({0.8f, 0.0f, 0.35f}, {0.0f, 0.0f, -18.0f}));
      b.addTorus(0.08f, 0.025f, 8, 4, palette::kMetal, place({0.45f, 0.93f, -0.1f}));
      break;
    case TableKind::Shop: {
      // The posts are 1.2 tall around y = 1.5, reaching from the table top at 0.9 to the awning at
      // 2.1.
      for (const float x : {-0.85f, 0.85f}) b.addBox({0.06f, 1.2f, 0.06f}, palette::kDarkWood, place({x, 1.5f, 0.4f}));
      constexpr int kStripes = 6;
      for (int i = 0; i < kStripes; ++i) {
        // Centres of six stripes 0.3 wide, from -0.75 to 0.75, so together they span the table's
        // width of 1.8.
        const float x = -0.9f + 1.8f * (static_cast<float>(i) + 0.5f) / kStripes;
        b.addBox({1.8f / kStripes, 0.06f, 1.0f}, i % 2 == 0 ? hexColor(0xE63946) : Color::white(),
                 place({x, 2.1f, 0.1f}, {-15.0f, 0.0f, 0.0f}));
      }
      // Each coin is raised by one coin's thickness, 0.03, and shifted 0.05 sideways, which makes
      // a leaning stack from the table top.
      for (int i = 0; i < 3; ++i)
        b.addCylinder(0.1f, 0.1f, 0.03f, 10, palette::kCoin, place({0.3f + 0.05f * static_cast<float>(i), 0.9f + 0.03f * static_cast<float>(i), -0.1f}));
      b.addBox({0.5f, 0.2f, 0.35f}, palette::kWood, place({-0.4f, 1.0f, 0.05f}));
      break;
    }
    case TableKind::Upgrade:
      b.addBox({0.6f, 0.16f, 0.3f}, hexColor(0xC0392B), place({-0.4f, 0.98f, 0.05f}));
      b.addBox({0.62f, 0.05f, 0.32f}, darker(hexColor(0xC0392B), 0.3f), place({-0.4f, 1.08f, 0.05f}));
      addArc(b, 0.12f, 0.03f, palette::kMetal, place({-0.4f, 1.1f, 0.05f}));
      b.addBox({0.08f, 0.5f, 0.05f}, palette::kMetal, place({0.45f, 0.93f, 0.0f}, {90.0f, 30.0f, 0.0f}));
      // The ring lies near one end of the bar above, whose tilt of 30 degrees puts that end at
      // about x = 0.575, z = 0.217.
      b.addTorus(0.07f, 0.03f, 8, 4, palette::kMetal, place({0.56f, 0.93f, 0.2f}));
      break;
  }
  return b.build(std::string("Table") + std::string(tableName(kind)));
}

Mesh buildBucketMesh() {
  MeshBuilder b;
  const Color tin = hexColor(0x5D8FC9);
  // Outside up, over the rim, then down the inside to the inner floor.
  const std::vector<Vec2> profile{{0.0f, 0.0f},     {0.18f, 0.0f},  {0.2087f, 0.22f}, {0.2152f, 0.27f},
                                  {0.24f, 0.46f},   {0.26f, 0.48f}, {0.23f, 0.48f},   {0.17f, 0.04f},
                                  {0.0f, 0.04f}};
  b.addLathe(profile, 14, Tint([tin](const Vec3& p, const Vec3&) {
               // The profile points at 0.22 and 0.27 lie on the straight line of the outer wall
               // and do not change its shape; they give the dark band its two edges. Keep them
               // within 0.03 of 0.245 if the band moves.
               return p.y > 0.45f ? lighter(tin, 0.3f) : (std::fabs(p.y - 0.245f) < 0.03f ? darker(tin, 0.3f) : tin);
             }));
  addArc(b, 0.25f, 0.02f, palette::kMetal, place({0.0f, 0.47f, 0.0f}));
  return b.build("Bucket");
}

Mesh buildMagnetMesh() {
  MeshBuilder b;
  const Color red = hexColor(0xD63A3A);
  const Color silver = palette::kMetal;
  for (const float x : {-0.4f, 0.4f}) {
    b.addBox({0.3f, 0.75f, 0.3f}, red, place({x, -0.2f, 0.0f}));
    // The tip's upper face and the red leg's lower end meet at y = -0.575; the tip is slightly
    // wider than the leg.
    b.addBox({0.32f, 0.25f, 0.32f}, silver, place({x, -0.7f, 0.0f}));
  }
  b.addBox({1.1f, 0.3f, 0.3f}, darker(red, 0.1f), place({0.0f, 0.3f, 0.0f}));
  return b.build("Magnet");
}

Mesh buildMagnetPostMesh() {
  MeshBuilder b;
  b.addCylinder(0.1f, 0.08f, 2.6f, 8, palette::kDarkWood, place({0.0f, 0.0f, 0.0f}));
  b.addBox({0.12f, 0.12f, 1.0f}, palette::kWood, place({0.0f, 2.5f, 0.45f}));
  // The rope's top, 2.15 + 0.35 = 2.5, ends inside the arm, near the arm's far end at z = 0.95.
  b.addCylinder(0.015f, 0.015f, 0.35f, 4, palette::kRope, place({0.0f, 2.15f, 0.9f}));
  return b.build("MagnetPost");
}

Mesh buildPadlockMesh() {
  MeshBuilder b;
  b.addBox({0.3f, 0.24f, 0.1f}, palette::kCoin, place({0.0f, 0.0f, 0.0f}));
  // Turned upright and centred just above the body's top at 0.12, so the lower half of the ring is
  // hidden and the rest reads as a shackle.
  b.addTorus(0.09f, 0.025f, 10, 4, palette::kMetal, place({0.0f, 0.14f, 0.0f}, {90.0f, 0.0f, 0.0f}));
  // Slightly deeper than the body, 0.11 against 0.1, so the keyhole shows on both faces.
  b.addBox({0.05f, 0.08f, 0.11f}, palette::kOutline, place({0.0f, -0.02f, 0.0f}));
  return b.build("Padlock");
}

}  // namespace sc::art
