/*
 * Paints the fish species icons and the item and upgrade icons, each by stacking distance-field
 * shapes on a Sticker from back to front. paintSpeciesIcon builds every fish from one set of
 * formulas: frameOf gives the proportions, the look gives colours and pattern, and fins, markings
 * and face are placed as fractions of the body's radii. paintItemIcon instead picks a hand-placed
 * drawing by enum value. Both scale the 128-unit design space, whose y grows downwards, to the
 * requested pixels. Where an inner shape needs a dark border, it is drawn larger in the outline
 * colour first, then at its own size.
 */
#include "tools/iconkit/IconPainter.h"

#include "engine/art/Palette.h"
#include "engine/math/MathUtil.h"
#include "tools/iconkit/Sticker.h"

#include <cmath>

namespace iconkit {

using namespace sc::art;
using sc::Color;
using sc::Vec2;

namespace {

constexpr Vec2 kCentre{64.0f, 64.0f};
const Color kGloss(1.0f, 1.0f, 1.0f, 0.35f);

// A lightning bolt about `size` tall centred on centre.
DistanceField bolt(Vec2 centre, float size) {
  const float s = size;
  // The corners are fractions of the size: for 40 at (64, 64) they run from y 44 to 84 and from x
  // 52.8 to 75.2.
  return shape::polygon({centre + Vec2(0.12f, -0.5f) * s, centre + Vec2(-0.28f, 0.06f) * s, centre + Vec2(-0.02f, 0.06f) * s,
                         centre + Vec2(-0.12f, 0.5f) * s, centre + Vec2(0.28f, -0.08f) * s, centre + Vec2(0.02f, -0.08f) * s});
}

// ---- fish ----

struct FishFrame {
  // Middle of the body ellipse; the rest of the fish is placed from here.
  Vec2 centre;
  Vec2 radii;
  // Measured from the tail's root, which lies inside the body at 0.8 of its half length, to the
  // tips.
  float tailLength;
  // How far each tail tip stands above or below the centre line.
  float tailHalfHeight;
  // Height of the back fin above the body's top; the belly fin uses 0.6 of it.
  float finHeight;
};

FishFrame frameOf(FishShape shape) {
  switch (shape) {
    case FishShape::Slim: return {{66.0f, 64.0f}, {36.0f, 19.0f}, 22.0f, 18.0f, 12.0f};
    case FishShape::Round: return {{68.0f, 64.0f}, {32.0f, 28.0f}, 20.0f, 20.0f, 10.0f};
    case FishShape::Flat: return {{68.0f, 64.0f}, {28.0f, 33.0f}, 20.0f, 22.0f, 14.0f};
    case FishShape::Long: return {{68.0f, 64.0f}, {44.0f, 11.0f}, 14.0f, 11.0f, 6.0f};
  }
  return frameOf(FishShape::Slim);
}

// Draws nothing for a pattern other than stripes or spots. Both are clipped to the body, so the
// bands can simply be 120 units tall and spots near the edge cannot spill over it.
void addMarkings(Sticker& sticker, const DistanceField& body, const FishLook& look, const FishFrame& f) {
  const Color accent = look.colors.accent.withAlpha(0.85f);
  if (look.pattern == FishPattern::Stripes) {
    std::vector<DistanceField> bands;
    for (int i = 0; i < 3; ++i) {
      // Bands stand at -0.45, 0 and 0.45 of the half length from the centre: x 49.8, 66 and 82.2
      // for Slim.
      const float x = f.centre.x - f.radii.x * 0.45f + f.radii.x * 0.45f * static_cast<float>(i);
      bands.push_back(shape::roundedBox({x, f.centre.y}, {std::max(2.5f, f.radii.x * 0.08f), 60.0f}, 2.0f));
    }
    sticker.detail(shape::intersect(body, shape::unite(std::move(bands))), Paint::solid(accent));
  } else if (look.pattern == FishPattern::Spots) {
    std::vector<DistanceField> spots;
    const Vec2 offsets[] = {{-0.45f, -0.35f}, {-0.1f, -0.5f}, {0.2f, -0.25f}, {-0.3f, 0.05f}, {0.05f, 0.0f}, {-0.6f, -0.05f}};
    // The floor keeps spots visible on thin bodies: Long would get 11 * 0.14 = 1.54 and takes 2.5
    // instead.
    const float r = std::max(2.5f, std::min(f.radii.x, f.radii.y) * 0.14f);
    for (const Vec2& o : offsets) spots.push_back(shape::circle(f.centre + o * f.radii, r));
    sticker.detail(shape::intersect(body, shape::unite(std::move(spots))), Paint::solid(accent));
  }
}

}  // namespace

// Tail, back fin and belly fin go first so that the body hides their roots. The belly patch,
// markings, gill, side fin, gloss, eye and mouth then build up on the body, in that order.
sc::art::ArtImage paintSpeciesIcon(const FishLook& look, int size) {
  const FishFrame f = frameOf(look.shape);
  const FishColors& c = look.colors;
  Sticker sticker(size, size, static_cast<float>(size) / kIconSize);
  const Vec2 o = f.centre;
  const Vec2 r = f.radii;

  const float root = o.x - r.x * 0.8f;
  const float tip = root - f.tailLength;
  // The front corner is 4 units ahead of the root, under the body, and the corner set in by 0.3 of
  // the length makes the fork. Growing by 1.5 rounds the points.
  const DistanceField tail = shape::grow(
      shape::polygon({{root + 4.0f, o.y}, {tip, o.y - f.tailHalfHeight}, {tip + f.tailLength * 0.3f, o.y},
                      {tip, o.y + f.tailHalfHeight}}),
      1.5f);
  // Both base corners lie inside the body ellipse whatever its radii, for example 0.55 squared +
  // 0.7 squared = 0.79, below 1, so no gap opens between fin and back.
  const DistanceField dorsal = shape::grow(
      shape::polygon({{o.x - r.x * 0.55f, o.y - r.y * 0.7f}, {o.x - r.x * 0.15f, o.y - r.y - f.finHeight},
                      {o.x + r.x * 0.35f, o.y - r.y * 0.75f}}),
      1.5f);
  const DistanceField belly = shape::grow(
      shape::polygon({{o.x - r.x * 0.25f, o.y + r.y * 0.8f}, {o.x - r.x * 0.4f, o.y + r.y + f.finHeight * 0.6f},
                      {o.x + r.x * 0.1f, o.y + r.y * 0.85f}}),
      1.5f);
  const DistanceField body = shape::ellipse(o, r);
  const Paint finPaint = vertical(lighter(c.fin, 0.15f), o.y - r.y - f.finHeight, c.fin, o.y + r.y);

  sticker.add(tail, finPaint);
  sticker.add(dorsal, finPaint);
  sticker.add(belly, finPaint);
  sticker.add(body, vertical(darker(c.main, 0.1f), o.y - r.y, c.belly, o.y + r.y * 0.9f));
  // The circle's top is 2.2 - 1.75 = 0.45 of the half height below the centre, y 72.55 for Slim,
  // which gives the belly a curved upper edge. It precedes the markings because they run across
  // it.
  sticker.detail(shape::intersect(body, shape::circle({o.x, o.y + r.y * 2.2f}, r.y * 1.75f)), Paint::solid(c.belly));
  addMarkings(sticker, body, look, f);

  // Gill line: the left half of a ring behind the eye.
  const Vec2 gillCentre(o.x + r.x * 0.3f, o.y);
  sticker.detail(shape::intersect(shape::intersect(shape::ring(gillCentre, r.y * 0.7f, 2.5f), body),
                                  shape::roundedBox(gillCentre - Vec2(r.y, 0.0f), {r.y, r.y}, 0.0f)),
                 Paint::solid(darker(c.main, 0.35f)));
  const DistanceField fin = shape::turned(shape::ellipse({o.x - r.x * 0.05f, o.y + r.y * 0.2f}, {r.x * 0.2f, r.y * 0.22f}),
                                          {o.x - r.x * 0.05f, o.y + r.y * 0.2f}, 25.0f);
  // The same fin grown by 1.5 forms its dark border, so it has to come first.
  sticker.detail(shape::grow(fin, 1.5f), Paint::solid(palette::kOutline));
  sticker.detail(fin, Paint::solid(c.fin));
  sticker.detail(shape::ellipse({o.x - r.x * 0.1f, o.y - r.y * 0.55f}, {r.x * 0.45f, r.y * 0.16f}), Paint::solid(kGloss), 3.0f);

  // Follows the body's height but stays between 5 and 8: Slim gets 5.7, Long is raised from 3.3 to
  // 5 and Flat is cut from 9.9 to 8.
  const float eye = std::max(5.0f, std::min(r.y * 0.3f, 8.0f));
  const Vec2 eyeAt(o.x + r.x * 0.58f, o.y - r.y * 0.22f);
  sticker.detail(shape::circle(eyeAt, eye + 1.5f), Paint::solid(palette::kOutline));
  sticker.detail(shape::circle(eyeAt, eye), Paint::solid(Color::white()));
  // The pupil sits a quarter radius towards the nose; 0.25 + 0.55 = 0.8 of the radius keeps it
  // inside the white.
  sticker.detail(shape::circle(eyeAt + Vec2(eye * 0.25f, 0.0f), eye * 0.55f), Paint::solid(palette::kOutline));
  sticker.detail(shape::circle(eyeAt + Vec2(eye * 0.45f, -eye * 0.3f), eye * 0.2f), Paint::solid(Color::white()));
  sticker.detail(shape::capsule({o.x + r.x * 0.82f, o.y + r.y * 0.2f}, {o.x + r.x * 0.93f, o.y + r.y * 0.12f}, 1.2f),
                 Paint::solid(palette::kOutline));
  return sticker.paint();
}

namespace {

// ---- items ----

void bottle(Sticker& s) {
  const float tilt = 25.0f;
  const Color glass = hexColor(0x3FA34D);
  // The parts are written upright and turned together about the icon's centre, so their
  // coordinates stay easy to line up.
  const auto turned = [tilt](const DistanceField& d) { return shape::turned(d, kCentre, tilt); };
  s.add(turned(shape::roundedBox({64.0f, 16.0f}, {7.0f, 6.0f}, 2.0f)), Paint::solid(palette::kWood));
  // The neck's round top reaches y 16 and covers the lower part of the cork, which spans y 10 to
  // 22.
  s.add(turned(shape::unite(shape::roundedBox({64.0f, 74.0f}, {18.0f, 32.0f}, 10.0f),
                            shape::capsule({64.0f, 44.0f}, {64.0f, 24.0f}, 8.0f))),
        horizontal(darker(glass, 0.2f), 40.0f, lighter(glass, 0.25f), 90.0f));
  s.detail(turned(shape::roundedBox({64.0f, 76.0f}, {18.5f, 11.0f}, 1.0f)), Paint::solid(hexColor(0xF2E6C9)));
  s.detail(turned(shape::star({64.0f, 76.0f}, 7.0f, 3.0f, 5)), Paint::solid(hexColor(0xD7263D)));
  // The glint is split in two, since the label occupies y 65 to 87 between the pieces.
  s.detail(turned(shape::capsule({54.0f, 52.0f}, {54.0f, 62.0f}, 2.5f)), Paint::solid(kGloss));
  s.detail(turned(shape::capsule({54.0f, 90.0f}, {54.0f, 96.0f}, 2.5f)), Paint::solid(kGloss));
}

void can(Sticker& s) {
  const auto turned = [](const DistanceField& d) { return shape::turned(d, kCentre, -12.0f); };
  const Color red = hexColor(0xD7263D);
  s.add(turned(shape::roundedBox({64.0f, 66.0f}, {25.0f, 36.0f}, 7.0f)), horizontal(darker(red, 0.25f), 39.0f, lighter(red, 0.2f), 80.0f));
  s.detail(turned(shape::roundedBox({64.0f, 33.0f}, {25.0f, 4.0f}, 3.0f)), Paint::solid(palette::kMetal));
  s.detail(turned(shape::roundedBox({64.0f, 99.0f}, {25.0f, 4.0f}, 3.0f)), Paint::solid(palette::kMetal));
  s.detail(turned(shape::roundedBox({64.0f, 66.0f}, {25.0f, 8.0f}, 0.0f)), Paint::solid(Color::white()));
  s.detail(turned(shape::capsule({48.0f, 44.0f}, {48.0f, 88.0f}, 2.5f)), Paint::solid(kGloss));
}

void tire(Sticker& s) {
  const Color rubber = hexColor(0x2B2B30);
  s.add(shape::circle(kCentre, 46.0f), Paint::radial(lighter(rubber, 0.1f), kCentre, rubber, 46.0f));
  // One block at the top, turned about the centre in steps of 30 degrees, makes the whole tread.
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * 30.0f;
    s.detail(shape::turned(shape::roundedBox({64.0f, 22.0f}, {4.0f, 5.0f}, 1.5f), kCentre, angle),
             Paint::solid(lighter(rubber, 0.2f)));
  }
  s.detail(shape::circle(kCentre, 24.0f), Paint::solid(palette::kOutline));
  s.detail(shape::circle(kCentre, 21.0f), Paint::radial(lighter(palette::kMetal, 0.3f), {58.0f, 58.0f}, darker(palette::kMetal, 0.1f), 24.0f));
  for (int i = 0; i < 5; ++i) {
    const float angle = sc::kPi * 2.0f * static_cast<float>(i) / 5.0f;
    s.detail(shape::circle(kCentre + Vec2(std::cos(angle), std::sin(angle)) * 12.0f, 2.5f), Paint::solid(darker(palette::kMetal, 0.4f)));
  }
}

void bag(Sticker& s) {
  const Color plastic(0.9f, 0.94f, 0.98f);
  for (const float x : {48.0f, 80.0f})
    s.add(shape::intersect(shape::ring({x, 36.0f}, 11.0f, 6.0f), shape::roundedBox({x, 26.0f}, {20.0f, 14.0f}, 0.0f)),
          Paint::solid(plastic));
  s.add(shape::roundedBox({64.0f, 74.0f}, {34.0f, 32.0f}, 16.0f), vertical(Color::white(), 42.0f, hexColor(0xBFD4E6), 106.0f));
  s.detail(shape::capsule({50.0f, 60.0f}, {56.0f, 92.0f}, 1.5f), Paint::solid(hexColor(0xA9C0D6)));
  s.detail(shape::capsule({78.0f, 58.0f}, {72.0f, 94.0f}, 1.5f), Paint::solid(hexColor(0xA9C0D6)));
  s.detail(shape::roundedBox({64.0f, 44.0f}, {30.0f, 3.0f}, 1.5f), Paint::solid(hexColor(0xA9C0D6)));
}

void boot(Sticker& s) {
  const Color leather = hexColor(0x8A5A33);
  // Shaft and foot overlap from y 72 to 86 and are united, so the leather shows no seam and shares
  // one gradient.
  s.add(shape::unite(shape::roundedBox({56.0f, 52.0f}, {18.0f, 34.0f}, 6.0f), shape::roundedBox({72.0f, 86.0f}, {32.0f, 14.0f}, 12.0f)),
        vertical(lighter(leather, 0.15f), 20.0f, leather, 100.0f));
  s.add(shape::roundedBox({72.0f, 101.0f}, {34.0f, 5.0f}, 3.0f), Paint::solid(darker(leather, 0.55f)));
  s.detail(shape::roundedBox({56.0f, 24.0f}, {19.0f, 6.0f}, 3.0f), Paint::solid(darker(leather, 0.25f)));
  for (const float y : {40.0f, 52.0f, 64.0f}) s.detail(shape::capsule({48.0f, y}, {64.0f, y + 4.0f}, 1.5f), Paint::solid(hexColor(0xE9D8A6)));
  s.detail(shape::capsule({44.0f, 34.0f}, {44.0f, 76.0f}, 2.5f), Paint::solid(kGloss));
}

void barrel(Sticker& s) {
  const Color green = palette::kEnergy;
  // The box gives straight sides 36 units out, and the ellipse narrows the ends to about 29.5,
  // which makes the barrel's taper.
  const DistanceField body = shape::intersect(shape::ellipse(kCentre, {46.0f, 60.0f}), shape::roundedBox(kCentre, {36.0f, 46.0f}, 6.0f));
  s.add(body, horizontal(darker(green, 0.3f), 28.0f, lighter(green, 0.2f), 76.0f));
  // The bands are drawn wider than the barrel and clipped to it, so their ends follow its sides.
  for (const float y : {32.0f, 96.0f})
    s.detail(shape::intersect(body, shape::roundedBox({64.0f, y}, {50.0f, 5.0f}, 0.0f)), Paint::solid(hexColor(0x26402A)));
  s.detail(shape::grow(bolt(kCentre, 40.0f), 2.5f), Paint::solid(palette::kOutline));
  s.detail(bolt(kCentre, 40.0f), Paint::solid(palette::kCoin));
  s.detail(shape::capsule({44.0f, 42.0f}, {44.0f, 86.0f}, 3.0f), Paint::solid(kGloss));
}

void coin(Sticker& s) {
  s.add(shape::circle(kCentre, 44.0f), Paint::radial(lighter(palette::kCoin, 0.35f), {54.0f, 52.0f}, darker(palette::kCoin, 0.15f), 50.0f));
  s.detail(shape::ring(kCentre, 34.0f, 4.0f), Paint::solid(darker(palette::kCoin, 0.25f)));
  s.detail(shape::grow(shape::star(kCentre, 22.0f, 10.0f, 5), 2.0f), Paint::solid(darker(palette::kCoin, 0.3f)));
  s.detail(shape::ellipse({50.0f, 40.0f}, {14.0f, 7.0f}), Paint::solid(kGloss), 3.0f);
}

void energy(Sticker& s) {
  const Color green = palette::kEnergy;
  s.add(shape::circle(kCentre, 44.0f), Paint::radial(lighter(green, 0.3f), {54.0f, 52.0f}, darker(green, 0.2f), 50.0f));
  s.detail(shape::grow(bolt(kCentre, 62.0f), 3.0f), Paint::solid(palette::kOutline));
  s.detail(bolt(kCentre, 62.0f), vertical(Color::white(), 34.0f, palette::kCoin, 94.0f));
}

void upgradeNet(Sticker& s) {
  const DistanceField disc = shape::circle(kCentre, 40.0f);
  s.add(disc, Paint::radial(hexColor(0xBDE6F6), kCentre, hexColor(0x7CC6E8), 40.0f));
  std::vector<DistanceField> strands;
  for (int i = -4; i <= 4; ++i) {
    const float offset = static_cast<float>(i) * 11.0f;
    // Each bar is turned both ways about the centre, giving a diamond mesh with 11-unit spacing.
    // The bars are longer than the disc is wide and are cut at its edge afterwards.
    strands.push_back(shape::turned(shape::roundedBox({64.0f + offset, 64.0f}, {1.4f, 60.0f}, 0.0f), kCentre, 45.0f));
    strands.push_back(shape::turned(shape::roundedBox({64.0f + offset, 64.0f}, {1.4f, 60.0f}, 0.0f), kCentre, -45.0f));
  }
  s.detail(shape::intersect(disc, shape::unite(std::move(strands))), Paint::solid(darker(palette::kRope, 0.2f)));
  s.detail(shape::ring(kCentre, 40.0f, 5.0f), Paint::solid(palette::kRope));
  for (int i = 0; i < 8; ++i) {
    const float angle = sc::kPi * 2.0f * static_cast<float>(i) / 8.0f;
    // The weights come after the rim because they sit on it, 45 degrees apart at radius 42.
    s.add(shape::circle(kCentre + Vec2(std::cos(angle), std::sin(angle)) * 42.0f, 6.0f), Paint::solid(hexColor(0x4A505C)));
  }
}

void upgradeRope(Sticker& s) {
  // The loose end starts at the coil's edge and is added first, so that the coil covers its start.
  s.add(shape::capsule({96.0f, 92.0f}, {108.0f, 108.0f}, 6.0f), Paint::solid(palette::kRope));
  s.add(shape::circle(kCentre, 42.0f), Paint::radial(lighter(palette::kRope, 0.2f), kCentre, palette::kRope, 42.0f));
  for (const float radius : {34.0f, 25.0f, 16.0f, 7.0f})
    s.detail(shape::ring(kCentre, radius, 2.5f), Paint::solid(darker(palette::kRope, 0.35f)));
  // Slanted ticks between the turns read as twisted strands.
  for (const float radius : {38.0f, 29.5f, 20.5f, 11.5f}) {
    // The count grows with the radius, giving 19, 14, 10 and 5 ticks, so their spacing along the
    // turn stays between about 12.6 and 14.5 units.
    const int ticks = static_cast<int>(radius * 0.5f);
    for (int i = 0; i < ticks; ++i) {
      const float angle = sc::kPi * 2.0f * static_cast<float>(i) / static_cast<float>(ticks);
      const Vec2 along(std::cos(angle), std::sin(angle));
      const Vec2 across(-along.y, along.x);
      const Vec2 at = kCentre + along * radius;
      // `along` points outwards and `across` follows the turn. Three units each way keep the tick
      // within a turn 8 or 9 units wide, and the 1.5 sideways gives the slant.
      s.detail(shape::capsule(at - along * 3.0f - across * 1.5f, at + along * 3.0f + across * 1.5f, 0.9f),
               Paint::solid(darker(palette::kRope, 0.25f)));
    }
  }
  s.detail(shape::circle(kCentre, 4.0f), Paint::solid(darker(palette::kRope, 0.2f)));
}

void upgradeSpeed(Sticker& s) {
  const Color rim = hexColor(0x3FA9F5);
  s.add(shape::roundedBox({64.0f, 20.0f}, {9.0f, 6.0f}, 2.0f), Paint::solid(rim));
  for (const float y : {56.0f, 70.0f}) s.add(shape::capsule({10.0f, y}, {22.0f, y}, 3.0f), Paint::solid(Color::white()));
  s.add(shape::circle({64.0f, 68.0f}, 42.0f), Paint::solid(rim));
  s.detail(shape::circle({64.0f, 68.0f}, 33.0f), Paint::solid(Color::white()));
  s.detail(shape::capsule({64.0f, 68.0f}, {64.0f, 44.0f}, 3.0f), Paint::solid(palette::kOutline));
  s.detail(shape::capsule({64.0f, 68.0f}, {82.0f, 76.0f}, 3.0f), Paint::solid(hexColor(0xE63946)));
  s.detail(shape::circle({64.0f, 68.0f}, 5.0f), Paint::solid(palette::kOutline));
}

void upgradeEnergy(Sticker& s) {
  const Color green = palette::kEnergy;
  s.add(shape::roundedBox({64.0f, 22.0f}, {12.0f, 6.0f}, 2.0f), Paint::solid(palette::kMetal));
  // Starts at y 26, two units above the terminal's lower edge, so the two join.
  s.add(shape::roundedBox({64.0f, 68.0f}, {30.0f, 42.0f}, 9.0f), horizontal(darker(green, 0.25f), 34.0f, lighter(green, 0.25f), 94.0f));
  s.detail(shape::grow(bolt({64.0f, 68.0f}, 50.0f), 2.5f), Paint::solid(palette::kOutline));
  s.detail(bolt({64.0f, 68.0f}, 50.0f), Paint::solid(Color::white()));
  s.detail(shape::capsule({44.0f, 40.0f}, {44.0f, 96.0f}, 3.0f), Paint::solid(kGloss));
}

void upgradeFisher(Sticker& s) {
  const Color hat = hexColor(0xF9CC33);
  s.add(shape::circle({64.0f, 74.0f}, 32.0f), Paint::radial(lighter(palette::kSkin, 0.2f), {56.0f, 66.0f}, palette::kSkin, 36.0f));
  s.add(shape::roundedBox({64.0f, 36.0f}, {26.0f, 16.0f}, 11.0f), vertical(lighter(hat, 0.2f), 20.0f, hat, 52.0f));
  // The brim follows head and crown because it crosses both.
  s.add(shape::ellipse({64.0f, 50.0f}, {48.0f, 10.0f}), Paint::solid(hat));
  s.detail(shape::roundedBox({64.0f, 44.0f}, {26.0f, 3.5f}, 1.0f), Paint::solid(darker(hat, 0.35f)));
  // `side` mirrors each feature about x 64, so the eyes land at 52 and 76. The moustache halves
  // also turn in opposite directions, 15 degrees each.
  for (const float side : {-1.0f, 1.0f}) {
    s.detail(shape::circle({64.0f + 12.0f * side, 70.0f}, 4.0f), Paint::solid(palette::kOutline));
    s.detail(shape::circle({64.0f + 20.0f * side, 82.0f}, 5.0f), Paint::solid(hexColor(0xF28B82).withAlpha(0.7f)), 3.0f);
    s.detail(shape::turned(shape::ellipse({64.0f + 10.0f * side, 90.0f}, {11.0f, 5.0f}), {64.0f + 10.0f * side, 90.0f}, 15.0f * side),
             Paint::solid(hexColor(0x6B4226)));
  }
  s.detail(shape::circle({64.0f, 81.0f}, 6.0f), Paint::solid(darker(palette::kSkin, 0.12f)));
}

}  // namespace

std::string_view itemIconName(ItemIcon icon) {
  switch (icon) {
    case ItemIcon::Bottle: return "Bottle";
    case ItemIcon::Can: return "Can";
    case ItemIcon::Tire: return "Tire";
    case ItemIcon::Bag: return "Bag";
    case ItemIcon::Boot: return "Boot";
    case ItemIcon::Barrel: return "Barrel";
    case ItemIcon::Coin: return "Coin";
    case ItemIcon::Energy: return "Energy";
    case ItemIcon::UpgradeNet: return "UpgradeNet";
    case ItemIcon::UpgradeRope: return "UpgradeRope";
    case ItemIcon::UpgradeSpeed: return "UpgradeSpeed";
    case ItemIcon::UpgradeEnergy: return "UpgradeEnergy";
    case ItemIcon::UpgradeFisher: return "UpgradeFisher";
  }
  // A value outside the enumerators is named Coin.
  return "Coin";
}

// `size` is in pixels; 64 gives a scale of 0.5. The switch has no default, so a value without a
// case yields a sticker with nothing on it. A new icon needs a painter and a case both here and in
// itemIconName.
sc::art::ArtImage paintItemIcon(ItemIcon icon, int size) {
  Sticker sticker(size, size, static_cast<float>(size) / kIconSize);
  switch (icon) {
    case ItemIcon::Bottle: bottle(sticker); break;
    case ItemIcon::Can: can(sticker); break;
    case ItemIcon::Tire: tire(sticker); break;
    case ItemIcon::Bag: bag(sticker); break;
    case ItemIcon::Boot: boot(sticker); break;
    case ItemIcon::Barrel: barrel(sticker); break;
    case ItemIcon::Coin: coin(sticker); break;
    case ItemIcon::Energy: energy(sticker); break;
    case ItemIcon::UpgradeNet: upgradeNet(sticker); break;
    case ItemIcon::UpgradeRope: upgradeRope(sticker); break;
    case ItemIcon::UpgradeSpeed: upgradeSpeed(sticker); break;
    case ItemIcon::UpgradeEnergy: upgradeEnergy(sticker); break;
    case ItemIcon::UpgradeFisher: upgradeFisher(sticker); break;
  }
  return sticker.paint();
}

}  // namespace iconkit
