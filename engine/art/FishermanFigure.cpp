/*
 * Builds the fisherman's separate meshes from boxes, spheres, cylinders and lofts, coloured from
 * his look. One mesh is made per joint, with the joint at its origin, so turning the joint's
 * transform turns the part. Sizes here are tied to the rest positions in FishermanRig: a limb is
 * as long as the offset to the next joint, and changing one without the other opens gaps or
 * overlaps. The hat is a separate mesh made by its own function.
 */
#include "engine/art/FishermanFigure.h"

#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"

#include <string>

namespace sc::art {

namespace {

// Lofts run along +z; turned this way they rise along +y.
const Mat4 kUpright = place(Vec3(0.0f), {-90.0f, 0.0f, 0.0f});

void pelvis(MeshBuilder& b, const FishermanLook& look) {
  b.addBox({0.36f, 0.2f, 0.24f}, look.trousers, place({0.0f, -0.03f, 0.0f}));
  // The belt is 0.01 larger than the trousers on each side, which keeps its faces from coinciding
  // with theirs.
  b.addBox({0.38f, 0.05f, 0.26f}, darker(look.trousers, 0.5f), place({0.0f, 0.07f, 0.0f}));
  b.addBox({0.07f, 0.05f, 0.02f}, palette::kCoin, place({0.0f, 0.07f, 0.135f}));
}

// Rises from y = 0 to 0.6, the height of the head joint above the torso joint.
void torso(MeshBuilder& b, const FishermanLook& look) {
  b.addLoft({{0.0f, {0.0f, 0.0f}, {0.18f, 0.12f}},
             {0.3f, {0.0f, 0.0f}, {0.2f, 0.13f}},
             {0.5f, {0.0f, 0.0f}, {0.21f, 0.125f}},
             {0.6f, {0.0f, 0.0f}, {0.12f, 0.09f}}},
            10, look.shirt, kUpright);
  // Straps of the overalls over the shirt.
  for (const float side : {-1.0f, 1.0f}) {
    b.addBox({0.05f, 0.5f, 0.02f}, look.trousers, place({0.09f * side, 0.28f, 0.125f}));
    b.addBox({0.05f, 0.5f, 0.02f}, look.trousers, place({0.09f * side, 0.28f, -0.125f}));
  }
  // The bib's front is at z = 0.138, just ahead of the straps' 0.135, so the faces do not flicker
  // where they overlap.
  b.addBox({0.2f, 0.18f, 0.02f}, look.trousers, place({0.0f, 0.12f, 0.128f}));
  // Spans y = 0.55 to 0.65, reaching from inside the shirt into the bottom of the head.
  b.addCylinder(0.06f, 0.055f, 0.1f, 8, look.skin, place({0.0f, 0.55f, 0.0f}));
}

void head(MeshBuilder& b, const FishermanLook& look) {
  b.addSphere(0.15f, 10, 7, look.skin, place({0.0f, 0.17f, 0.0f}, Vec3(0.0f), {1.0f, 1.05f, 0.95f}));
  b.addSphere(0.035f, 6, 4, darker(look.skin, 0.08f), place({0.0f, 0.15f, 0.15f}));
  for (const float side : {-1.0f, 1.0f}) {
    // The face's surface is at about z = 0.130 here, so roughly half of each eye stands out.
    b.addSphere(0.02f, 5, 3, palette::kOutline, place({0.055f * side, 0.2f, 0.133f}));
    b.addSphere(0.03f, 5, 3, darker(look.skin, 0.1f), place({0.15f * side, 0.16f, 0.0f}, Vec3(0.0f), {0.5f, 1.0f, 1.0f}));
  }
  // A big moustache reads well from above.
  b.addBox({0.14f, 0.03f, 0.03f}, hexColor(0x5A3A22), place({0.0f, 0.11f, 0.145f}, {0.0f, 0.0f, 0.0f}));
}

// A cylinder grows upwards from its base, so it is lowered by its length to hang from the joint.
// The tint still sees the unlowered position: y = 0 is the far end and y = length is the joint.
void limb(MeshBuilder& b, float length, float topRadius, float bottomRadius, const Tint& tint) {
  b.addCylinder(bottomRadius, topRadius, length, 8, tint, place({0.0f, -length, 0.0f}));
}

}  // namespace

Mesh buildFishermanPart(FishermanJoint joint, const FishermanLook& look) {
  MeshBuilder b;
  switch (joint) {
    case FishermanJoint::Hips: pelvis(b, look); break;
    case FishermanJoint::Torso: torso(b, look); break;
    case FishermanJoint::Head: head(b, look); break;
    case FishermanJoint::UpperArmL:
    case FishermanJoint::UpperArmR:
      // A ball wider than the arm covers the shoulder joint as the arm turns.
      b.addSphere(0.075f, 8, 5, look.shirt);
      limb(b, 0.3f, 0.065f, 0.058f, look.shirt);
      break;
    case FishermanJoint::ForearmL:
    case FishermanJoint::ForearmR: {
      const Color sleeve = look.shirt;
      const Color skin = look.skin;
      // The wall has vertices at y = 0 and y = 0.27, so the wrist end is skin and the elbow end
      // sleeve.
      limb(b, 0.27f, 0.056f, 0.048f, Tint([sleeve, skin](const Vec3& p, const Vec3&) { return p.y > 0.12f ? sleeve : skin; }));
      break;
    }
    case FishermanJoint::HandL:
    case FishermanJoint::HandR:
      b.addSphere(0.06f, 7, 5, look.skin, place({0.0f, -0.045f, 0.0f}, Vec3(0.0f), {0.85f, 1.1f, 0.75f}));
      // The left hand is on the -x side, so its thumb goes to +x, towards the body, and the right
      // one is mirrored.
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
      // The sole ends at -0.48, and 0.95 - 0.05 - 0.42 - 0.48 = 0 puts it on the ground at rest.
      b.addBox({0.16f, 0.03f, 0.29f}, darker(look.boots, 0.45f), place({0.0f, -0.465f, 0.05f}));
      break;
    }
  }
  return b.build("Fisherman" + std::string(jointInfo(joint).name));
}

// The profile starts and ends at radius 0, which closes the hat without caps, since a lathe adds
// none.
Mesh buildFishermanHat(const FishermanLook& look) {
  MeshBuilder b;
  // From the brim's underside out, over the brim and up the crown to the top.
  const std::vector<Vec2> profile{{0.0f, -0.01f},  {0.26f, -0.01f}, {0.27f, 0.01f}, {0.15f, 0.05f},
                                  {0.147f, 0.08f}, {0.14f, 0.16f},  {0.0f, 0.17f}};
  const Color hat = look.hat;
  // Of the profile's heights only 0.05 falls inside the band; 0.08 is excluded.
  b.addLathe(profile, 12, Tint([hat](const Vec3& p, const Vec3&) {
               return p.y > 0.04f && p.y < 0.08f ? darker(hat, 0.35f) : hat;  // the band
             }));
  return b.build("FishermanHat");
}

}  // namespace sc::art
