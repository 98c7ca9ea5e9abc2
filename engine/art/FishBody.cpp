#include "engine/art/FishBody.h"

#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"
#include "engine/math/MathUtil.h"

#include <array>
#include <cmath>
#include <string>

namespace sc::art {

namespace {

// Proportions of a shape, as fractions of the fish's length.
struct Proportions {
  float tailRoot;     // where the body ends and the tail fin begins (z)
  float halfWidth;    // thickest half width
  float halfHeight;   // tallest half height
  // Scales the tail outline: the tips lie 0.9 of this back and 0.75 of it up and down from the
  // fin's origin.
  float tailSize;
  float dorsalSize;
  float fullest;      // where along the body (0 tail, 1 nose) it is thickest
};

Proportions proportionsOf(FishShape shape) {
  switch (shape) {
    case FishShape::Slim: return {-0.28f, 0.085f, 0.13f, 0.22f, 0.12f, 0.55f};
    case FishShape::Round: return {-0.22f, 0.19f, 0.24f, 0.26f, 0.10f, 0.5f};
    case FishShape::Flat: return {-0.22f, 0.05f, 0.30f, 0.26f, 0.22f, 0.45f};
    case FishShape::Long: return {-0.42f, 0.05f, 0.065f, 0.08f, 0.05f, 0.6f};
  }
  // Reached when the value is none of the named shapes; the recursion ends at once because Slim
  // has a case above.
  return proportionsOf(FishShape::Slim);
}

// Gives the share of the full cross-section at along. With fullest 0.55 it is 0.28 at the tail
// root, 1 at 0.55 and 0 at the nose; both branches give 1 where they meet. fullest must be above
// 0, as the first branch divides by it.
float fullness(float along, float fullest) {
  // Rises from a narrow tail root to the fullest point, then rounds off to the nose.
  if (along <= fullest) return lerp(0.28f, 1.0f, std::sin(0.5f * kPi * along / fullest));
  const float past = (along - fullest) / (1.0f - fullest);
  return std::sqrt(std::max(0.0f, 1.0f - past * past));
}

// The lambda holds copies of look and p, so the tint does not depend on the caller's objects.
Tint bodyTint(const FishLook& look, const Proportions& p) {
  return Tint([look, p](const Vec3& position, const Vec3&) {
    const FishColors& c = look.colors;
    const float up = position.y / p.halfHeight;
    // Belly colour blends into the main colour over a band 0.3 high: up = -0.2 is the halfway mix.
    Color color = up < -0.35f ? c.belly : (up < -0.05f ? lerp(c.belly, c.main, (up + 0.35f) / 0.3f) : c.main);
    if (up > 0.6f) color = darker(color, 0.15f);
    // Patterns come after the darkened back, so accents keep their full colour there.
    if (look.pattern == FishPattern::Stripes && up > -0.3f && std::sin(position.z * 34.0f) > 0.55f) color = c.accent;
    if (look.pattern == FishPattern::Spots && up > -0.2f &&
        std::sin(position.z * 41.0f) * std::sin(position.y * 47.0f + 1.0f) > 0.55f)
      color = c.accent;
    return color;
  });
}

}  // namespace

FishColors FishColors::fromMain(Color main) {
  return {main, lighter(main, 0.6f), darker(main, 0.2f), darker(main, 0.5f)};
}

std::string_view fishShapeName(FishShape shape) {
  switch (shape) {
    case FishShape::Slim: return "Slim";
    case FishShape::Round: return "Round";
    case FishShape::Flat: return "Flat";
    case FishShape::Long: return "Long";
  }
  return "Slim";
}

namespace {

constexpr float kNose = 0.5f;

// The body from tail root to nose in `sections` rings of `around` sides, and the tail fin.
void addBodyAndTail(MeshBuilder& builder, const FishLook& look, const Proportions& p, int sections, int around) {
  std::vector<LoftSection> rings;
  for (int i = 0; i <= sections; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(sections);
    const float z = lerp(p.tailRoot, kNose, along);
    const float f = i == sections ? 0.0f : fullness(along, p.fullest);
    // The belly sags a little more than the back rises.
    rings.push_back({z, {0.0f, -0.1f * p.halfHeight * f}, {p.halfWidth * f, p.halfHeight * f}});
  }
  builder.addLoft(rings, around, bodyTint(look, p));
  // The tail stands in the body's vertical plane; its outline runs backwards (+x) and up (+y).
  const float fin = std::max(0.012f, p.halfWidth * 0.25f);
  const float t = p.tailSize;
  const std::vector<Vec2> tail{{-0.02f, 0.0f}, {t * 0.9f, t * 0.75f}, {t * 0.65f, 0.0f}, {t * 0.9f, -t * 0.75f}};
  builder.addSlab(tail, fin, look.colors.fin, place({0.0f, 0.0f, p.tailRoot + 0.02f}) * place(Vec3(0.0f), {0.0f, 90.0f, 0.0f}));
}

}  // namespace

Mesh buildSchoolFishMesh(const FishLook& look) {
  MeshBuilder builder;
  addBodyAndTail(builder, look, proportionsOf(look.shape), 4, 6);
  return builder.build("SchoolFish" + std::string(fishShapeName(look.shape)));
}

Mesh buildFishMesh(const FishLook& look) {
  const Proportions p = proportionsOf(look.shape);
  MeshBuilder builder;
  addBodyAndTail(builder, look, p, 9, 10);

  // Fins stand in the body's vertical plane; their outlines run backwards (+x) and up (+y).
  const Mat4 alongBody = place(Vec3(0.0f), {0.0f, 90.0f, 0.0f});
  const float fin = std::max(0.012f, p.halfWidth * 0.25f);
  const float d = p.dorsalSize;
  const std::vector<Vec2> dorsal{{-d * 0.4f, 0.0f}, {d * 0.9f, d * 0.9f}, {d * 1.3f, 0.0f}};
  builder.addSlab(dorsal, fin, look.colors.fin, place({0.0f, p.halfHeight * 0.8f, 0.05f}) * alongBody);
  const std::vector<Vec2> belly{{0.0f, 0.0f}, {d * 0.7f, -d * 0.55f}, {d * 0.9f, 0.0f}};
  builder.addSlab(belly, fin, look.colors.fin, place({0.0f, -p.halfHeight * 0.75f, -0.05f}) * alongBody);
  const float s = std::max(p.halfHeight * 0.55f, 0.06f);
  const std::vector<Vec2> side{{0.0f, 0.0f}, {s, s * 0.45f}, {s * 0.9f, -s * 0.25f}};
  for (const float mirror : {-1.0f, 1.0f})
    builder.addSlab(side, fin, look.colors.fin,
                    place({mirror * p.halfWidth * 0.85f, -p.halfHeight * 0.25f, 0.2f}, {0.0f, 90.0f - mirror * 35.0f, 0.0f}));

  const float eye = std::max(0.022f, p.halfHeight * 0.16f);
  const float eyeZ = lerp(p.tailRoot, kNose, 0.84f);
  const float eyeX = p.halfWidth * fullness(0.84f, p.fullest) * 0.8f;
  for (const float mirror : {-1.0f, 1.0f}) {
    builder.addSphere(eye, 6, 4, Color::white(), place({mirror * eyeX, p.halfHeight * 0.2f, eyeZ}));
    builder.addSphere(eye * 0.55f, 5, 3, palette::kOutline,
                      place({mirror * (eyeX + eye * 0.6f), p.halfHeight * 0.2f, eyeZ + eye * 0.2f}));
  }
  return builder.build("Fish" + std::string(fishShapeName(look.shape)));
}

}  // namespace sc::art
