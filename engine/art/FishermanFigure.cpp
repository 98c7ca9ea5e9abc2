/*
 * Builds the fisherman as separate flat-shaded meshes, one for the joint asked for and one for the
 * hat, and turns style names into enum values. Each build call starts an empty MeshBuilder,
 * switches on the joint or hat style and lets helpers add simple solids coloured from the look. No
 * mutable state is shared, so parts can be built in any order. Their numbers do depend on one
 * another: stripes follow the torso's rings and the arm's radii, and hats are sized to sit at
 * kHatOffset above the head's joint.
 */
#include "engine/art/FishermanFigure.h"

#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"

#include <glm/common.hpp>

#include <string>
#include <utility>
#include <vector>

namespace sc::art {

namespace {

// Lofts run along +z; turned this way they rise along +y.
const Mat4 kUpright = place(Vec3(0.0f), {-90.0f, 0.0f, 0.0f});

void pelvis(MeshBuilder& b, const FishermanLook& look) {
  b.addBox({0.36f, 0.2f, 0.24f}, look.trousers, place({0.0f, -0.03f, 0.0f}));
  // The belt is 0.02 wider and deeper than the hips, so it stands 0.01 proud on each side. Its
  // front is at z = 0.13, and the buckle spans 0.125 to 0.145 to show in front of it.
  b.addBox({0.38f, 0.05f, 0.26f}, darker(look.trousers, 0.5f), place({0.0f, 0.07f, 0.0f}));
  b.addBox({0.07f, 0.05f, 0.02f}, palette::kCoin, place({0.0f, 0.07f, 0.135f}));
}

// The torso's rings, from the hips up to the neck.
const std::vector<LoftSection> kTorsoSections{{0.0f, {0.0f, 0.0f}, {0.18f, 0.12f}},
                                              {0.3f, {0.0f, 0.0f}, {0.2f, 0.13f}},
                                              {0.5f, {0.0f, 0.0f}, {0.21f, 0.125f}},
                                              {0.6f, {0.0f, 0.0f}, {0.12f, 0.09f}}};
constexpr float kStripeWidth = 0.045f;
constexpr float kStripeLift = 0.006f;  // how far a stripe stands off the cloth under it

// Half width and half depth of the torso at height z, linear between the two rings around it: z =
// 0.17 lies 0.57 of the way from 0 to 0.3, giving about 0.191 by 0.126. Heights past the last ring
// get its radii; z must not be negative, as the first pair would be extrapolated.
Vec2 torsoRadii(float z) {
  for (std::size_t i = 1; i < kTorsoSections.size(); ++i) {
    const LoftSection& below = kTorsoSections[i - 1];
    const LoftSection& above = kTorsoSections[i];
    if (z <= above.z) return glm::mix(below.radii, above.radii, (z - below.z) / (above.z - below.z));
  }
  return kTorsoSections.back().radii;
}

// A striped shirt's stripes: thin bands of the accent colour around the torso.
void torsoStripes(MeshBuilder& b, const FishermanLook& look) {
  for (const float z : {0.06f, 0.17f, 0.28f, 0.39f}) {
    const float top = z + kStripeWidth;
    // The band needs the torso's ten sides so that its flat faces lie parallel to the cloth. With
    // another count the torso's corners, which reach about 0.009 beyond the middle of a face,
    // would poke through the 0.006 lift.
    b.addLoft({{z, {0.0f, 0.0f}, torsoRadii(z) + Vec2(kStripeLift)}, {top, {0.0f, 0.0f}, torsoRadii(top) + Vec2(kStripeLift)}}, 10,
              look.accent, kUpright);
  }
}

void sleeveStripes(MeshBuilder& b, const FishermanLook& look) {
  // Here y is the distance below the shoulder to a stripe's top edge. A cylinder grows upwards
  // from its base, so the base goes one stripe width lower: the first covers -0.145 to -0.1. The
  // radius must stay above the arm's 0.065.
  for (const float y : {0.1f, 0.2f}) b.addCylinder(0.066f, 0.066f, kStripeWidth, 8, look.accent, place({0.0f, -y - kStripeWidth, 0.0f}));
}

// Outfits only add pieces over the same shirt-coloured loft; Outfit::Shirt matches no branch and
// leaves it bare.
void torso(MeshBuilder& b, const FishermanLook& look) {
  b.addLoft(kTorsoSections, 10, look.shirt, kUpright);
  if (look.outfit == Outfit::StripedShirt) torsoStripes(b, look);
  if (look.outfit == Outfit::Overalls) {
    // Straps of the overalls over the shirt.
    for (const float side : {-1.0f, 1.0f}) {
      b.addBox({0.05f, 0.5f, 0.02f}, look.trousers, place({0.09f * side, 0.28f, 0.125f}));
      b.addBox({0.05f, 0.5f, 0.02f}, look.trousers, place({0.09f * side, 0.28f, -0.125f}));
    }
    // The bib sits 0.003 further forward than the straps, so the overlapping front faces never
    // share a plane and flicker.
    b.addBox({0.2f, 0.18f, 0.02f}, look.trousers, place({0.0f, 0.12f, 0.128f}));
  } else if (look.outfit == Outfit::Jacket) {
    // Lapels down to a row of buttons.
    for (const float side : {-1.0f, 1.0f})
      b.addBox({0.05f, 0.22f, 0.02f}, darker(look.shirt, 0.3f), place({0.05f * side, 0.4f, 0.13f}, {0.0f, 0.0f, -18.0f * side}));
    for (int i = 0; i < 3; ++i) b.addSphere(0.02f, 5, 3, look.accent, place({0.0f, 0.08f + 0.09f * static_cast<float>(i), 0.135f}));
  }
  // The neck starts at 0.55, inside the torso that ends at 0.6, which leaves no gap at the collar.
  b.addCylinder(0.06f, 0.055f, 0.1f, 8, look.skin, place({0.0f, 0.55f, 0.0f}));
}

void head(MeshBuilder& b, const FishermanLook& look) {
  b.addSphere(0.15f, 10, 7, look.skin, place({0.0f, 0.17f, 0.0f}, Vec3(0.0f), {1.0f, 1.05f, 0.95f}));
  b.addSphere(0.035f, 6, 4, darker(look.skin, 0.08f), place({0.0f, 0.15f, 0.15f}));
  for (const float side : {-1.0f, 1.0f}) {
    b.addSphere(0.02f, 5, 3, palette::kOutline, place({0.055f * side, 0.2f, 0.133f}));
    b.addSphere(0.03f, 5, 3, darker(look.skin, 0.1f), place({0.15f * side, 0.16f, 0.0f}, Vec3(0.0f), {0.5f, 1.0f, 1.0f}));
  }
  // A big moustache reads well from above.
  b.addBox({0.14f, 0.03f, 0.03f}, hexColor(0x5A3A22), place({0.0f, 0.11f, 0.145f}, {0.0f, 0.0f, 0.0f}));
}

// Hangs a tapered cylinder from the joint: it is modelled from y = 0 up to length, then moved down
// by length. A tint function sees the height before that move, so 0 is the far end and length is
// the joint.
void limb(MeshBuilder& b, float length, float topRadius, float bottomRadius, const Tint& tint) {
  b.addCylinder(bottomRadius, topRadius, length, 8, tint, place({0.0f, -length, 0.0f}));
}

}  // namespace

// Left and right limbs get the same geometry, except for the hands. The switch has no default, so
// a joint added to the enum needs a case here or nothing is modelled for it.
Mesh buildFishermanPart(FishermanJoint joint, const FishermanLook& look) {
  MeshBuilder b;
  switch (joint) {
    case FishermanJoint::Hips: pelvis(b, look); break;
    case FishermanJoint::Torso: torso(b, look); break;
    case FishermanJoint::Head: head(b, look); break;
    case FishermanJoint::UpperArmL:
    case FishermanJoint::UpperArmR:
      // A ball wider than the arm's top (0.075 against 0.065) keeps the shoulder filled as the arm
      // turns.
      b.addSphere(0.075f, 8, 5, look.shirt);
      limb(b, 0.3f, 0.065f, 0.058f, look.shirt);
      if (look.outfit == Outfit::StripedShirt) sleeveStripes(b, look);
      break;
    case FishermanJoint::ForearmL:
    case FishermanJoint::ForearmR: {
      const Color sleeve = look.shirt;
      const Color skin = look.skin;
      // Heights count up from the wrist at 0 to the elbow at 0.27, so the sleeve colour belongs to
      // the elbow end.
      limb(b, 0.27f, 0.056f, 0.048f, Tint([sleeve, skin](const Vec3& p, const Vec3&) { return p.y > 0.12f ? sleeve : skin; }));
      break;
    }
    case FishermanJoint::HandL:
    case FishermanJoint::HandR:
      b.addSphere(0.06f, 7, 5, look.skin, place({0.0f, -0.045f, 0.0f}, Vec3(0.0f), {0.85f, 1.1f, 0.75f}));
      // The thumb points towards the body: the left hand is on the -x side, so its thumb goes to
      // +x, and the right hand's is mirrored.
      b.addSphere(0.025f, 5, 3, look.skin,
                  place({joint == FishermanJoint::HandL ? 0.045f : -0.045f, -0.03f, 0.03f}, Vec3(0.0f), {1.0f, 1.4f, 1.0f}));
      break;
    case FishermanJoint::ThighL:
    case FishermanJoint::ThighR:
      limb(b, 0.42f, 0.095f, 0.085f, look.trousers);
      break;
    case FishermanJoint::ShinL:
    case FishermanJoint::ShinR: {
      const Color trousers = look.trousers;
      const Color boots = look.boots;
      limb(b, 0.4f, 0.082f, 0.075f, Tint([trousers, boots](const Vec3& p, const Vec3&) { return p.y < 0.22f ? boots : trousers; }));
      b.addBox({0.15f, 0.1f, 0.28f}, look.boots, place({0.0f, -0.43f, 0.05f}));
      // The sole shares the boot's underside at y = -0.48 and is slightly wider and longer, so it
      // shows as a rim.
      b.addBox({0.16f, 0.03f, 0.29f}, darker(look.boots, 0.45f), place({0.0f, -0.465f, 0.05f}));
      break;
    }
  }
  return b.build("Fisherman" + std::string(jointInfo(joint).name));
}

namespace {

const Color kNavy = hexColor(0x1D2B4A);

// The everyday hat: a wide brim and a banded crown.
void sunHat(MeshBuilder& b, const FishermanLook& look) {
  // From the brim's underside out, over the brim and up the crown to the top.
  const std::vector<Vec2> profile{{0.0f, -0.01f},  {0.26f, -0.01f}, {0.27f, 0.01f}, {0.15f, 0.05f},
                                  {0.147f, 0.08f}, {0.14f, 0.16f},  {0.0f, 0.17f}};
  const Color hat = look.hat;
  // A flat face takes the colour of its earlier ring, so the limits need only single out the ring
  // at 0.05; the faces from there to 0.08 become the band. Moving the profile's heights means
  // moving these limits too.
  b.addLathe(profile, 12, Tint([hat](const Vec3& p, const Vec3&) {
               return p.y > 0.04f && p.y < 0.08f ? darker(hat, 0.35f) : hat;  // the band
             }));
}

void cap(MeshBuilder& b, const FishermanLook& look) {
  // Starting and ending at radius 0 closes the shape, as a lathe is left open where its profile
  // stops away from the axis.
  b.addLathe({{0.0f, -0.02f}, {0.16f, -0.02f}, {0.155f, 0.04f}, {0.12f, 0.09f}, {0.0f, 0.11f}}, 12, look.hat);
  b.addBox({0.22f, 0.02f, 0.15f}, look.accent, place({0.0f, -0.01f, 0.18f}, {-8.0f, 0.0f, 0.0f}));
  b.addSphere(0.02f, 5, 3, look.accent, place({0.0f, 0.11f, 0.0f}));
}

void tricorn(MeshBuilder& b, const FishermanLook& look) {
  b.addLathe({{0.0f, -0.01f}, {0.16f, -0.01f}, {0.15f, 0.1f}, {0.0f, 0.13f}}, 10, look.hat);
  // Three sides of the brim turned up, each with a trim along its top.
  for (const float yaw : {0.0f, 120.0f, 240.0f}) {
    // Each side is placed as if at the front, leaning back towards the crown, and only then turned
    // about y. Swapping the factors would turn it in place instead of carrying it round the hat.
    const Mat4 side = place(Vec3(0.0f), {0.0f, yaw, 0.0f});
    b.addBox({0.32f, 0.09f, 0.04f}, look.hat, side * place({0.0f, 0.04f, 0.17f}, {-20.0f, 0.0f, 0.0f}));
    b.addBox({0.32f, 0.015f, 0.045f}, look.accent, side * place({0.0f, 0.085f, 0.185f}, {-20.0f, 0.0f, 0.0f}));
  }
  b.addSphere(0.035f, 6, 4, Color(0.95f, 0.95f, 0.92f), place({0.0f, 0.07f, 0.205f}, Vec3(0.0f), {1.0f, 1.0f, 0.4f}));
}

void captainCap(MeshBuilder& b, const FishermanLook& look) {
  b.addCylinder(0.155f, 0.16f, 0.07f, 12, kNavy, place({0.0f, -0.02f, 0.0f}));
  // The top starts at 0.04, just under the navy band's upper edge at 0.05, so the two overlap
  // without a gap.
  b.addLathe({{0.0f, 0.04f}, {0.16f, 0.04f}, {0.2f, 0.08f}, {0.2f, 0.1f}, {0.0f, 0.11f}}, 12, look.hat);
  b.addBox({0.22f, 0.02f, 0.13f}, palette::kOutline, place({0.0f, -0.015f, 0.18f}, {-12.0f, 0.0f, 0.0f}));
  b.addBox({0.2f, 0.012f, 0.012f}, look.accent, place({0.0f, 0.01f, 0.162f}));
  b.addSphere(0.03f, 6, 4, look.accent, place({0.0f, 0.03f, 0.163f}, Vec3(0.0f), {1.0f, 1.0f, 0.4f}));
}

void divingMask(MeshBuilder& b, const FishermanLook& look) {
  // A snug hood, the mask's glass over the eyes and a snorkel up the side.
  b.addLathe({{0.0f, -0.12f}, {0.17f, -0.12f}, {0.165f, 0.0f}, {0.12f, 0.07f}, {0.0f, 0.09f}}, 12, look.hat);
  b.addBox({0.26f, 0.11f, 0.05f}, darker(look.hat, 0.4f), place({0.0f, -0.08f, 0.15f}));
  // With kHatOffset's 0.28 added, the glass is centred at 0.2 on the head, the height of the eyes.
  // It reaches z = 0.186, ahead of the frame's 0.175.
  b.addBox({0.22f, 0.08f, 0.02f}, look.accent, place({0.0f, -0.08f, 0.176f}));
  b.addCylinder(0.018f, 0.018f, 0.3f, 6, hexColor(0xF2D53C), place({0.16f, -0.2f, 0.04f}));
}

void chefHat(MeshBuilder& b, const FishermanLook& look) {
  b.addCylinder(0.15f, 0.155f, 0.1f, 12, look.hat, place({0.0f, -0.02f, 0.0f}));
  // The flattened puff reaches down to about 0.056, hidden inside the band that ends at 0.08.
  b.addSphere(0.17f, 10, 7, lighter(look.hat, 0.05f), place({0.0f, 0.2f, 0.0f}, Vec3(0.0f), {1.0f, 0.85f, 1.0f}));
}

void pithHelmet(MeshBuilder& b, const FishermanLook& look) {
  const std::vector<Vec2> profile{{0.0f, -0.03f}, {0.25f, -0.04f}, {0.26f, -0.02f}, {0.16f, 0.03f},
                                  {0.15f, 0.11f}, {0.07f, 0.18f},  {0.0f, 0.19f}};
  const Color hat = look.hat;
  const Color band = look.accent;
  b.addLathe(profile, 12, Tint([hat, band](const Vec3& p, const Vec3&) { return p.y > 0.02f && p.y < 0.05f ? band : hat; }));
  b.addSphere(0.025f, 5, 3, band, place({0.0f, 0.19f, 0.0f}));
}

void sailorCap(MeshBuilder& b, const FishermanLook& look) {
  const Color hat = look.hat;
  const Color band = look.accent;
  // Only the two rings at -0.01 pass the test, so the underside and the wall up to 0.04 take the
  // accent colour.
  b.addLathe({{0.0f, -0.01f}, {0.15f, -0.01f}, {0.155f, 0.04f}, {0.19f, 0.07f}, {0.19f, 0.09f}, {0.0f, 0.1f}}, 12,
             Tint([hat, band](const Vec3& p, const Vec3&) { return p.y < 0.035f ? band : hat; }));
}

}  // namespace

Mesh buildFishermanHat(const FishermanLook& look) {
  MeshBuilder b;
  switch (look.hatStyle) {
    case HatStyle::SunHat: sunHat(b, look); break;
    case HatStyle::Cap: cap(b, look); break;
    case HatStyle::Tricorn: tricorn(b, look); break;
    case HatStyle::CaptainCap: captainCap(b, look); break;
    case HatStyle::DivingMask: divingMask(b, look); break;
    case HatStyle::ChefHat: chefHat(b, look); break;
    case HatStyle::PithHelmet: pithHelmet(b, look); break;
    case HatStyle::SailorCap: sailorCap(b, look); break;
  }
  return b.build("FishermanHat");
}

// Matches the whole name, case included, so "sunhat" or an empty name gives nullopt. A new style
// needs an entry here as well as a case in buildFishermanHat.
std::optional<HatStyle> hatStyleNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, HatStyle> kNames[] = {
      {"SunHat", HatStyle::SunHat},         {"Cap", HatStyle::Cap},         {"Tricorn", HatStyle::Tricorn},
      {"CaptainCap", HatStyle::CaptainCap}, {"DivingMask", HatStyle::DivingMask}, {"ChefHat", HatStyle::ChefHat},
      {"PithHelmet", HatStyle::PithHelmet}, {"SailorCap", HatStyle::SailorCap}};
  for (const auto& [named, style] : kNames)
    if (named == name) return style;
  return std::nullopt;
}

std::optional<Outfit> outfitNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Outfit> kNames[] = {
      {"Overalls", Outfit::Overalls}, {"Shirt", Outfit::Shirt}, {"StripedShirt", Outfit::StripedShirt}, {"Jacket", Outfit::Jacket}};
  for (const auto& [named, outfit] : kNames)
    if (named == name) return outfit;
  return std::nullopt;
}

}  // namespace sc::art
