/*
 * Paints the tank decoration icons and gives each its name. paintDecorationIcon picks a painter by
 * enum value and hands it a Sticker whose scale maps the 128-unit design space, y growing
 * downwards, to the requested size. Every painter but filter first lays the sand bed, then stacks
 * its pieces from back to front in call order. chestBody, crate, rockAt and shell draw one object
 * at a given place. A new icon needs an enumerator, an entry in kDecorationIcons and a case in
 * both switches.
 */
#include "tools/iconkit/DecorationPainter.h"

#include "engine/art/Palette.h"
#include "tools/iconkit/Sticker.h"

#include <vector>

namespace iconkit {

using namespace sc::art;
using sc::Color;
using sc::Vec2;

namespace {

const Color kGloss(1.0f, 1.0f, 1.0f, 0.35f);
const Color kLeaf = hexColor(0x3E9B4F);
const Color kGold = palette::kCoin;

// A mound of sand along the bottom that the pieces stand on.
void sandBed(Sticker& s) {
  // The ellipse covers y 96 to 120, the same span as its gradient. Pieces rooted at y 106 are
  // added later and so start in front of the sand.
  s.add(shape::ellipse({64.0f, 108.0f}, {52.0f, 12.0f}), vertical(palette::kSand, 96.0f, palette::kWetSand, 120.0f));
}

// A leaf that leans from its root at `base` by `lean` degrees.
DistanceField blade(Vec2 base, float height, float width, float lean) {
  // The ellipse's lowest point is the base, and it turns about that same point, so a blade leans
  // without its root moving. `width` is a radius: 7 gives a leaf 14 units across.
  return shape::turned(shape::ellipse(base - Vec2(0.0f, height * 0.5f), {width, height * 0.5f}), base, lean);
}

void meadow(Sticker& s) {
  sandBed(s);
  const float leans[] = {-28.0f, -12.0f, 4.0f, 18.0f, 32.0f};
  for (int i = 0; i < 5; ++i) {
    // Roots run from x 36 to 92 and heights alternate between 56 and 68. `leans` needs one entry
    // for each of the five passes.
    const float x = 36.0f + 14.0f * static_cast<float>(i);
    s.add(blade({x, 106.0f}, 56.0f + 12.0f * static_cast<float>(i % 2), 7.0f, leans[i]),
          vertical(lighter(kLeaf, 0.3f), 40.0f, darker(kLeaf, 0.2f), 106.0f));
  }
}

void reeds(Sticker& s) {
  sandBed(s);
  for (const float x : {44.0f, 60.0f, 76.0f, 90.0f}) {
    // Each stem is shorter than the one to its left, with tips at y 26, 30.8, 35.6 and 39.8. The
    // head below repeats the (x - 44) * 0.3 term to stay 10 units under its tip, so the two must
    // change together.
    s.add(shape::capsule({x, 106.0f}, {x + 4.0f, 26.0f + (x - 44.0f) * 0.3f}, 2.5f), Paint::solid(darker(kLeaf, 0.1f)));
    s.detail(shape::capsule({x + 3.0f, 36.0f + (x - 44.0f) * 0.3f}, {x + 3.5f, 52.0f + (x - 44.0f) * 0.3f}, 5.0f),
             Paint::solid(palette::kDarkWood));
  }
}

void coral(Sticker& s) {
  sandBed(s);
  const Color pink = hexColor(0xF2727F);
  // Each side branch starts on one already placed, such as (46, 52), three quarters along the one
  // to (40, 44). United, they share one gradient and one silhouette.
  std::vector<DistanceField> branches{shape::capsule({64.0f, 106.0f}, {64.0f, 60.0f}, 8.0f),
                                      shape::capsule({64.0f, 76.0f}, {40.0f, 44.0f}, 7.0f),
                                      shape::capsule({64.0f, 70.0f}, {88.0f, 36.0f}, 7.0f),
                                      shape::capsule({64.0f, 60.0f}, {60.0f, 24.0f}, 6.0f),
                                      shape::capsule({46.0f, 52.0f}, {32.0f, 54.0f}, 5.0f)};
  s.add(shape::unite(std::move(branches)), vertical(lighter(pink, 0.25f), 24.0f, darker(pink, 0.2f), 106.0f));
  for (const Vec2 dot : {Vec2(60.0f, 30.0f), Vec2(84.0f, 42.0f), Vec2(42.0f, 50.0f), Vec2(66.0f, 84.0f)})
    s.detail(shape::circle(dot, 2.5f), Paint::solid(lighter(pink, 0.5f)));
}

void garden(Sticker& s) {
  sandBed(s);
  s.add(blade({46.0f, 106.0f}, 58.0f, 8.0f, -14.0f), Paint::solid(kLeaf));
  s.add(blade({58.0f, 106.0f}, 70.0f, 7.0f, 6.0f), Paint::solid(darker(kLeaf, 0.15f)));
  s.add(shape::unite(shape::capsule({84.0f, 106.0f}, {84.0f, 72.0f}, 6.0f), shape::capsule({84.0f, 84.0f}, {98.0f, 66.0f}, 5.0f)),
        Paint::solid(hexColor(0xF29E4C)));
  s.detail(shape::star({46.0f, 50.0f}, 8.0f, 4.0f, 5), Paint::solid(hexColor(0xF7D046)));
}

void chestBody(Sticker& s, Vec2 centre, float scale) {
  const auto at = [&](float x, float y) { return centre + Vec2(x, y) * scale; };
  // The lid is an ellipse cut off by a box. With centre (64, 72) and scale 1 it covers y 40 to 70
  // and the body 60 to 104, so the overlap leaves no gap between them.
  s.add(shape::unite(shape::roundedBox(at(0.0f, 10.0f), Vec2(36.0f, 22.0f) * scale, 4.0f * scale),
                     shape::intersect(shape::ellipse(at(0.0f, -10.0f), Vec2(36.0f, 22.0f) * scale),
                                      shape::roundedBox(at(0.0f, -18.0f), Vec2(36.0f, 16.0f) * scale, 0.0f))),
        vertical(lighter(palette::kWood, 0.15f), centre.y - 30.0f * scale, palette::kDarkWood, centre.y + 32.0f * scale));
  for (const float x : {-26.0f, 26.0f})
    s.detail(shape::roundedBox(at(x, 0.0f), Vec2(4.0f, 32.0f) * scale, 1.0f), Paint::solid(kGold));
  s.detail(shape::roundedBox(at(0.0f, -4.0f), Vec2(36.0f, 3.0f) * scale, 1.0f), Paint::solid(darker(palette::kDarkWood, 0.3f)));
  s.detail(shape::roundedBox(at(0.0f, 2.0f), Vec2(6.0f, 8.0f) * scale, 2.0f), Paint::solid(kGold));
}

void chest(Sticker& s) {
  sandBed(s);
  chestBody(s, {64.0f, 72.0f}, 1.0f);
  s.detail(shape::ellipse({52.0f, 52.0f}, {12.0f, 5.0f}), Paint::solid(kGloss), 3.0f);
}

void castle(Sticker& s) {
  sandBed(s);
  const Color stone = hexColor(0xC9B79C);
  std::vector<DistanceField> walls{shape::roundedBox({64.0f, 80.0f}, {30.0f, 24.0f}, 2.0f),
                                   shape::roundedBox({34.0f, 66.0f}, {11.0f, 38.0f}, 2.0f),
                                   shape::roundedBox({94.0f, 66.0f}, {11.0f, 38.0f}, 2.0f)};
  // The battlements span y 20 to 32 and reach 4 units into the towers, whose tops are at 28. Each
  // pair lines up with its tower's edges, 23 and 45 on the left, leaving a 6-unit notch.
  for (const float x : {27.0f, 41.0f, 87.0f, 101.0f}) walls.push_back(shape::roundedBox({x, 26.0f}, {4.0f, 6.0f}, 1.0f));
  s.add(shape::unite(std::move(walls)), vertical(lighter(stone, 0.15f), 20.0f, darker(stone, 0.2f), 104.0f));
  s.add(shape::polygon({{58.0f, 56.0f}, {64.0f, 20.0f}, {70.0f, 56.0f}}), Paint::solid(hexColor(0xD7263D)));
  // The circle's radius equals the box's half width and its centre sits on the box's top edge, so
  // the two form a round-arched door.
  s.detail(shape::unite(shape::roundedBox({64.0f, 94.0f}, {9.0f, 10.0f}, 0.0f), shape::circle({64.0f, 84.0f}, 9.0f)),
           Paint::solid(palette::kOutline));
  for (const float x : {34.0f, 94.0f}) s.detail(shape::roundedBox({x, 56.0f}, {3.0f, 6.0f}, 1.5f), Paint::solid(palette::kOutline));
}

void wreck(Sticker& s) {
  sandBed(s);
  // The box starts at y 62, the ellipse's widest line, and so keeps the lower half with a flat
  // deck.
  const DistanceField hull = shape::turned(
      shape::intersect(shape::ellipse({64.0f, 62.0f}, {50.0f, 36.0f}), shape::roundedBox({64.0f, 84.0f}, {50.0f, 22.0f}, 0.0f)),
      {64.0f, 84.0f}, -12.0f);
  s.add(hull, vertical(palette::kWood, 62.0f, palette::kDarkWood, 106.0f));
  s.add(shape::capsule({60.0f, 70.0f}, {70.0f, 20.0f}, 3.5f), Paint::solid(palette::kDarkWood));
  s.add(shape::turned(shape::roundedBox({76.0f, 36.0f}, {14.0f, 11.0f}, 2.0f), {70.0f, 30.0f}, -8.0f),
        Paint::solid(hexColor(0xEFE6D2)));
  // The planks take the hull's own pivot and angle; with other values they would no longer run
  // parallel to the deck.
  for (const float y : {76.0f, 88.0f})
    s.detail(shape::intersect(hull, shape::turned(shape::roundedBox({64.0f, y}, {52.0f, 1.5f}, 0.0f), {64.0f, 84.0f}, -12.0f)),
             Paint::solid(darker(palette::kDarkWood, 0.35f)));
}

void crate(Sticker& s, Vec2 centre, float half, float turn) {
  const auto turned = [&](const DistanceField& d) { return shape::turned(d, centre, turn); };
  s.add(turned(shape::roundedBox(centre, {half, half}, 3.0f)), Paint::solid(palette::kWood));
  // For half 22 the brace ends 17.6 units from the centre on each axis, inside the frame's band
  // from 17 to 22, and so joins it. `half` must stay above 5 for the frame's inner box to exist.
  s.detail(turned(shape::capsule(centre - Vec2(half, half) * 0.8f, centre + Vec2(half, half) * 0.8f, 2.5f)),
           Paint::solid(palette::kDarkWood));
  s.detail(turned(shape::subtract(shape::roundedBox(centre, {half, half}, 3.0f), shape::roundedBox(centre, {half - 5.0f, half - 5.0f}, 1.0f))),
           Paint::solid(palette::kDarkWood));
}

void crates(Sticker& s) {
  sandBed(s);
  crate(s, {46.0f, 84.0f}, 22.0f, 6.0f);
  crate(s, {86.0f, 90.0f}, 16.0f, -10.0f);
  // Its lower edge, 48 + 15 = 63, meets the first crate's top at 84 - 22 = 62, so before turning
  // it rests there.
  crate(s, {66.0f, 48.0f}, 15.0f, 14.0f);
}

void rockAt(Sticker& s, Vec2 centre, Vec2 radii, float turn) {
  const DistanceField stone = shape::turned(shape::ellipse(centre, radii), centre, turn);
  // The bright centre sits up and to the left by 0.35 of the radii, which lights every rock from
  // the same side. For the single rock that is (50, 65.5).
  s.add(stone, Paint::radial(lighter(palette::kRock, 0.25f), centre - radii * 0.35f, darker(palette::kRock, 0.25f), radii.x * 1.3f));
  s.detail(shape::intersect(stone, shape::ellipse(centre - radii * Vec2(0.3f, 0.45f), radii * Vec2(0.4f, 0.18f))),
           Paint::solid(kGloss), 3.0f);
}

void rock(Sticker& s) {
  sandBed(s);
  rockAt(s, {64.0f, 76.0f}, {40.0f, 30.0f}, -8.0f);
}

void rockPile(Sticker& s) {
  sandBed(s);
  rockAt(s, {44.0f, 86.0f}, {26.0f, 19.0f}, 10.0f);
  rockAt(s, {86.0f, 88.0f}, {22.0f, 16.0f}, -14.0f);
  rockAt(s, {64.0f, 56.0f}, {22.0f, 18.0f}, 0.0f);
}

void shell(Sticker& s, Vec2 hinge, float size, float turn) {
  const Color pearl = hexColor(0xF7D9C4);
  // The box keeps the half disc above the hinge, and the fan then turns about the hinge.
  const DistanceField fan = shape::turned(
      shape::intersect(shape::circle(hinge, size), shape::roundedBox(hinge - Vec2(0.0f, size * 0.5f), {size, size * 0.5f}, 0.0f)),
      hinge, turn);
  s.add(fan, vertical(Color::white(), hinge.y - size, pearl, hinge.y));
  // `turn` is added to each rib's angle so that the ribs follow the fan: at -8 they run from -68
  // to 52 degrees.
  for (const float angle : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f})
    s.detail(shape::intersect(fan, shape::turned(shape::capsule(hinge, hinge - Vec2(0.0f, size), 1.2f), hinge, angle + turn)),
             Paint::solid(darker(pearl, 0.25f)));
}

void shells(Sticker& s) {
  sandBed(s);
  shell(s, {56.0f, 98.0f}, 42.0f, -8.0f);
  shell(s, {96.0f, 104.0f}, 22.0f, 20.0f);
}

void driftwood(Sticker& s) {
  sandBed(s);
  s.add(shape::unite(shape::capsule({18.0f, 86.0f}, {108.0f, 58.0f}, 10.0f), shape::capsule({66.0f, 68.0f}, {84.0f, 30.0f}, 6.0f)),
        vertical(lighter(palette::kWood, 0.2f), 30.0f, palette::kDarkWood, 96.0f));
  for (const float x : {34.0f, 58.0f, 88.0f}) {
    // The log's axis rises from y 86 to 58 over 90 units of x. Following it keeps the grain on the
    // wood: x 58 gives 73.6.
    const float y = 86.0f - (x - 18.0f) * 28.0f / 90.0f;
    s.detail(shape::capsule({x, y}, {x + 12.0f, y - 3.5f}, 1.2f), Paint::solid(darker(palette::kDarkWood, 0.3f)));
  }
}

void filter(Sticker& s) {
  const Color body = hexColor(0x4FA3D9);
  s.add(shape::roundedBox({64.0f, 70.0f}, {26.0f, 40.0f}, 10.0f), Paint::linear(darker(body, 0.2f), {38.0f, 0.0f}, lighter(body, 0.3f), {90.0f, 0.0f}));
  s.add(shape::roundedBox({64.0f, 26.0f}, {30.0f, 7.0f}, 3.0f), Paint::solid(palette::kMetal));
  for (const float y : {52.0f, 64.0f, 76.0f, 88.0f})
    s.detail(shape::roundedBox({64.0f, y}, {16.0f, 2.0f}, 1.0f), Paint::solid(darker(body, 0.35f)));
  for (const Vec2 bubble : {Vec2(96.0f, 40.0f), Vec2(104.0f, 24.0f), Vec2(92.0f, 14.0f)})
    s.add(shape::ring(bubble, 5.0f, 2.0f), Paint::solid(Color::white()));
  s.detail(shape::capsule({48.0f, 44.0f}, {48.0f, 96.0f}, 3.0f), Paint::solid(kGloss));
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run. A value outside the
// enumerators gives an empty view.
std::string_view decorationIconName(DecorationIcon icon) {
  switch (icon) {
    case DecorationIcon::Meadow: return "Meadow";
    case DecorationIcon::Reeds: return "Reeds";
    case DecorationIcon::Coral: return "Coral";
    case DecorationIcon::Garden: return "Garden";
    case DecorationIcon::Chest: return "Chest";
    case DecorationIcon::Castle: return "Castle";
    case DecorationIcon::Wreck: return "Wreck";
    case DecorationIcon::Crates: return "Crates";
    case DecorationIcon::Rock: return "Rock";
    case DecorationIcon::Shells: return "Shells";
    case DecorationIcon::Driftwood: return "Driftwood";
    case DecorationIcon::RockPile: return "RockPile";
    case DecorationIcon::Filter: return "Filter";
  }
  return "";
}

// `size` is in pixels, so 64 gives a scale of 0.5. A value outside the enumerators draws nothing,
// and the empty sticker is painted.
sc::art::ArtImage paintDecorationIcon(DecorationIcon icon, int size) {
  Sticker sticker(size, size, static_cast<float>(size) / 128.0f);
  switch (icon) {
    case DecorationIcon::Meadow: meadow(sticker); break;
    case DecorationIcon::Reeds: reeds(sticker); break;
    case DecorationIcon::Coral: coral(sticker); break;
    case DecorationIcon::Garden: garden(sticker); break;
    case DecorationIcon::Chest: chest(sticker); break;
    case DecorationIcon::Castle: castle(sticker); break;
    case DecorationIcon::Wreck: wreck(sticker); break;
    case DecorationIcon::Crates: crates(sticker); break;
    case DecorationIcon::Rock: rock(sticker); break;
    case DecorationIcon::Shells: shells(sticker); break;
    case DecorationIcon::Driftwood: driftwood(sticker); break;
    case DecorationIcon::RockPile: rockPile(sticker); break;
    case DecorationIcon::Filter: filter(sticker); break;
  }
  return sticker.paint();
}

}  // namespace iconkit
