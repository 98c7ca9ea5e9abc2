/*
 * Paints the launcher icon by layering distance-field shapes on one Sticker: the sea disc, then
 * the net's arc, then the fish. The order of those three calls is the stacking order, so the fish
 * stays in front. Coordinates are design units with y growing downwards, and the Sticker's scale
 * alone ties them to the pixel size.
 */
#include "tools/iconkit/AppIcon.h"

#include "engine/art/Palette.h"
#include "engine/math/MathUtil.h"
#include "tools/iconkit/IconPainter.h"
#include "tools/iconkit/Sticker.h"

#include <cmath>
#include <vector>

namespace iconkit {

using namespace sc::art;
using sc::Color;
using sc::Vec2;

namespace {

constexpr Vec2 kCentre{64.0f, 64.0f};
constexpr float kSeaRadius = 52.0f;

void sea(Sticker& s) {
  const DistanceField disc = shape::circle(kCentre, kSeaRadius);
  s.add(disc, Paint::linear(hexColor(0x8FDBF2), {0.0f, 14.0f}, hexColor(0x0B5FA5), {0.0f, 116.0f}));
  // A wave line across the lower half, and foam along it.
  std::vector<DistanceField> crests;
  // Crest centres stand at x 20, 42, 64, 86 and 108; a spacing of 22 against a diameter of 26
  // makes neighbours overlap, so their union is one scalloped strip.
  for (int i = 0; i < 5; ++i) crests.push_back(shape::circle({20.0f + 22.0f * static_cast<float>(i), 96.0f}, 13.0f));
  const DistanceField water = shape::intersect(disc, shape::unite(std::move(crests)));
  s.detail(shape::intersect(disc, shape::roundedBox({64.0f, 112.0f}, {60.0f, 16.0f}, 0.0f)),
           Paint::solid(darker(hexColor(0x0B5FA5), 0.15f)));
  s.detail(shape::intersect(water, shape::ring({64.0f, 150.0f}, 64.0f, 3.0f)), Paint::solid(palette::kFoam));
  s.detail(shape::ellipse({48.0f, 30.0f}, {22.0f, 9.0f}), Paint::solid(Color(1.0f, 1.0f, 1.0f, 0.3f)), 3.0f);
}

// The net's rim as an arc over the sea, with its floats.
void netArc(Sticker& s) {
  // The box spans y 10 to 70, so the ring is kept down to 6 units below its centre.
  const DistanceField arc = shape::intersect(shape::ring(kCentre, 40.0f, 3.5f), shape::roundedBox({64.0f, 40.0f}, {60.0f, 30.0f}, 0.0f));
  s.detail(arc, Paint::solid(palette::kRope));
  for (const float degrees : {200.0f, 245.0f, 295.0f, 340.0f}) {
    const float a = degrees * sc::kPi / 180.0f;
    const Vec2 at = kCentre + Vec2(std::cos(a), std::sin(a)) * 40.0f;
    s.detail(shape::circle(at, 5.5f), Paint::solid(palette::kOutline));
    s.detail(shape::circle(at, 4.0f), Paint::solid(hexColor(0xE63946)));
  }
}

void fish(Sticker& s) {
  const Vec2 o{66.0f, 68.0f};
  const float tilt = -28.0f;
  const auto turned = [&](const DistanceField& d) { return shape::turned(d, o, tilt); };
  const Color gold = palette::kCoin;
  const DistanceField body = turned(shape::ellipse(o, {27.0f, 17.0f}));
  const DistanceField tail = turned(shape::grow(
      shape::polygon({{o.x - 20.0f, o.y}, {o.x - 42.0f, o.y - 17.0f}, {o.x - 35.0f, o.y}, {o.x - 42.0f, o.y + 17.0f}}), 1.5f));
  const DistanceField fin = turned(shape::grow(
      shape::polygon({{o.x - 12.0f, o.y - 13.0f}, {o.x - 2.0f, o.y - 27.0f}, {o.x + 10.0f, o.y - 14.0f}}), 1.5f));
  const Paint finPaint = Paint::solid(hexColor(0xF28C28));
  s.add(tail, finPaint);
  s.add(fin, finPaint);
  s.add(body, Paint::linear(lighter(gold, 0.3f), {0.0f, o.y - 18.0f}, hexColor(0xF2A922), {0.0f, o.y + 18.0f}));
  // The circle's top lies 8 units below the fish's centre and the body ends 17 below it, which
  // leaves a pale crescent as the belly.
  s.detail(shape::intersect(body, turned(shape::circle({o.x, o.y + 34.0f}, 26.0f))), Paint::solid(lighter(gold, 0.5f)));
  s.detail(turned(shape::ellipse({o.x - 3.0f, o.y - 9.0f}, {13.0f, 4.0f})), Paint::solid(Color(1.0f, 1.0f, 1.0f, 0.4f)), 2.0f);
  // The eye is made of circles, so just its centre follows the tilt: 15 units along the tilted
  // axis plus (2, -4) gives about (81.2, 57).
  const Vec2 eye = o + Vec2(std::cos(tilt * sc::kPi / 180.0f) * 15.0f + 2.0f, std::sin(tilt * sc::kPi / 180.0f) * 15.0f - 4.0f);
  s.detail(shape::circle(eye, 6.5f), Paint::solid(palette::kOutline));
  s.detail(shape::circle(eye, 5.0f), Paint::solid(Color::white()));
  s.detail(shape::circle(eye + Vec2(1.2f, 0.0f), 2.8f), Paint::solid(palette::kOutline));
}

}  // namespace

sc::art::ArtImage paintAppIcon(int size) {
  // Small sizes keep the outline a pixel wide rather than a faint fraction of one.
  const float scale = static_cast<float>(size) / kIconSize;
  // Size 16 gives scale 0.125, and 1.2 / 0.125 = 9.6 units is 1.2 pixels; from size 32 up the 5
  // units win.
  Sticker sticker(size, size, scale, std::max(5.0f, 1.2f / scale));
  sea(sticker);
  netArc(sticker);
  fish(sticker);
  return sticker.paint();
}

}  // namespace iconkit
