/*
 * Paints the pieces of the interface and hands them back as named images with their stretch
 * borders. Each helper sets up a Sticker, adds its layers from back to front and returns the
 * finished picture; paintSkin calls the helpers in a fixed order and borrows the coin from the
 * item icons. The bin, the star and the lock are drawn in a 96-unit space scaled up to their
 * picture, the other helpers directly in pixels. In both, y grows downwards.
 */
#include "tools/iconkit/SkinPainter.h"

#include "engine/art/Palette.h"
#include "tools/iconkit/IconPainter.h"
#include "tools/iconkit/Sticker.h"

#include <utility>
#include <vector>

namespace iconkit {

using namespace sc::art;
using sc::Color;
using sc::Vec2;
using sc::Vec4;

namespace {

const Color kGloss(1.0f, 1.0f, 1.0f, 0.3f);

// The dark base spans y 14 to 86 and the coloured face 12 to 76, so a 10-pixel lip of the base
// shows under the face and makes the button look raised. The face is a detail: where it reaches 2
// pixels above the base it covers part of the outline instead of pushing it outwards.
SkinSprite button(std::string name, Color color) {
  Sticker s(192, 96, 1.0f, 4.0f);
  s.add(shape::roundedBox({96.0f, 50.0f}, {86.0f, 36.0f}, 26.0f), Paint::solid(darker(color, 0.3f)));
  s.detail(shape::roundedBox({96.0f, 44.0f}, {86.0f, 32.0f}, 26.0f), vertical(lighter(color, 0.25f), 14.0f, color, 70.0f));
  s.detail(shape::roundedBox({96.0f, 28.0f}, {74.0f, 10.0f}, 10.0f), Paint::solid(kGloss), 2.0f);
  // The base starts at x 10 with a corner radius of 26, so its corners end at 36. A smaller border
  // would let stretching distort them.
  return {std::move(name), s.paint(), Vec4(36.0f, 36.0f, 36.0f, 36.0f)};
}

SkinSprite panel() {
  Sticker s(256, 256, 1.0f, 5.0f);
  const Color paper = hexColor(0xFFF6E0);
  s.add(shape::roundedBox({128.0f, 128.0f}, {116.0f, 116.0f}, 40.0f), vertical(paper, 12.0f, hexColor(0xF3DFB8), 244.0f));
  s.detail(shape::outline(shape::roundedBox({128.0f, 128.0f}, {104.0f, 104.0f}, 30.0f), 3.0f), Paint::solid(hexColor(0xE6C98F)));
  // The outer corners end at 12 + 40 = 52 and those of the inner line at 24 + 30 = 54, so 56 keeps
  // both out of the stretched middle.
  return {"Panel", s.paint(), Vec4(56.0f, 56.0f, 56.0f, 56.0f)};
}

// A recycling bin: a green tapered body with ribs and a recycling mark, a lid with a handle.
SkinSprite bin() {
  constexpr int kSize = 256;
  Sticker s(kSize, kSize, kSize / 96.0f, 4.0f);
  const Color green = hexColor(0x3DBE6B);
  const DistanceField body = shape::grow(shape::polygon({{25.0f, 34.0f}, {71.0f, 34.0f}, {65.0f, 84.0f}, {31.0f, 84.0f}}), 2.0f);
  s.add(body, vertical(lighter(green, 0.15f), 34.0f, darker(green, 0.2f), 86.0f));
  s.add(shape::capsule({40.0f, 16.0f}, {56.0f, 16.0f}, 5.0f), Paint::solid(darker(green, 0.3f)));
  // Added after the body and the handle so that the lid, y 21 to 33, hides the body's top edge,
  // which the growth by 2 raised to 32.
  s.add(shape::roundedBox({48.0f, 27.0f}, {30.0f, 6.0f}, 4.0f), vertical(lighter(green, 0.3f), 21.0f, green, 33.0f));
  for (const float x : {37.0f, 59.0f})
    s.detail(shape::capsule({x, 44.0f}, {x + (x < 48.0f ? 2.0f : -2.0f), 76.0f}, 2.2f), Paint::solid(darker(green, 0.3f)));
  // The recycling mark: a ring broken in three places, an arrowhead at each break.
  constexpr Vec2 kMarkCentre{48.0f, 60.0f};
  std::vector<DistanceField> gaps;
  std::vector<DistanceField> heads;
  for (int arrow = 0; arrow < 3; ++arrow) {
    const float turn = 120.0f * static_cast<float>(arrow);
    // The ring's top lies at y 60 - 9 = 51, where this box is centred. The arrowhead's flat back
    // stands at x 50.5, the right edge of the gap, and turning both by 0, 120 and 240 degrees
    // keeps them together.
    gaps.push_back(shape::turned(shape::roundedBox({48.0f, 51.0f}, {2.5f, 4.0f}, 0.0f), kMarkCentre, turn));
    heads.push_back(shape::turned(shape::polygon({{50.5f, 46.0f}, {50.5f, 56.0f}, {56.0f, 51.0f}}), kMarkCentre, turn));
  }
  heads.push_back(shape::subtract(shape::ring(kMarkCentre, 9.0f, 3.0f), shape::unite(gaps)));
  s.detail(shape::unite(heads), Paint::solid(Color::white()));
  s.detail(shape::ellipse({38.0f, 24.0f}, {10.0f, 2.5f}), Paint::solid(kGloss), 2.0f);
  return {"Bin", s.paint(), Vec4(0.0f)};
}

SkinSprite hand() {
  Sticker s(128, 128, 1.0f, 5.0f);
  const Color glove = Color::white();
  const Color shade = hexColor(0xD9E2EC);
  // A hand pointing up and a little left with its index finger, knuckles to the right.
  const auto turned = [](const DistanceField& d) { return shape::turned(d, {64.0f, 64.0f}, -15.0f); };
  // Finger and thumb come before the palm, which covers their lower ends. The outline follows the
  // union of the parts, so no dark line divides them.
  s.add(turned(shape::capsule({54.0f, 20.0f}, {54.0f, 62.0f}, 10.0f)), Paint::solid(glove));
  s.add(turned(shape::capsule({38.0f, 72.0f}, {30.0f, 56.0f}, 9.0f)), Paint::solid(glove));
  // Only the shape is turned; the gradient stays upright in the picture.
  s.add(turned(shape::roundedBox({68.0f, 80.0f}, {26.0f, 26.0f}, 14.0f)), vertical(glove, 54.0f, shade, 106.0f));
  for (const float x : {70.0f, 84.0f})
    s.detail(turned(shape::capsule({x, 60.0f}, {x, 70.0f}, 1.5f)), Paint::solid(hexColor(0xB8C4D0)));
  s.add(turned(shape::roundedBox({68.0f, 110.0f}, {22.0f, 6.0f}, 3.0f)), Paint::solid(hexColor(0x3FA9F5)));
  return {"HandPointer", s.paint(), Vec4(0.0f)};
}

SkinSprite progressBack() {
  Sticker s(128, 48, 1.0f, 3.0f);
  s.setShadow(false);
  s.add(shape::roundedBox({64.0f, 24.0f}, {58.0f, 17.0f}, 17.0f), Paint::solid(hexColor(0x1E2A3A)));
  s.detail(shape::roundedBox({64.0f, 26.0f}, {54.0f, 13.0f}, 13.0f), Paint::solid(hexColor(0x2C3E55)));
  // The rounded ends stop at x 6 + 17 = 23, just inside the 24-pixel side borders, so the bar can
  // grow longer without its ends changing.
  return {"ProgressBack", s.paint(), Vec4(24.0f, 20.0f, 24.0f, 20.0f)};
}

// Has the canvas size and borders of progressBack so that the two line up when laid over each
// other: the fill spans x 10 to 118 and y 11 to 37, within the back's 6 to 122 and 7 to 41. An
// outline width of 0 keeps it from growing past that.
SkinSprite progressFill() {
  Sticker s(128, 48, 1.0f, 0.0f);
  s.setShadow(false);
  const Color green = hexColor(0x4CD964);
  s.add(shape::roundedBox({64.0f, 24.0f}, {54.0f, 13.0f}, 13.0f), vertical(lighter(green, 0.2f), 11.0f, darker(green, 0.15f), 37.0f));
  s.detail(shape::roundedBox({64.0f, 18.0f}, {46.0f, 4.0f}, 4.0f), Paint::solid(kGloss), 2.0f);
  return {"ProgressFill", s.paint(), Vec4(24.0f, 20.0f, 24.0f, 20.0f)};
}

// Painted large: the target-complete celebration spins it across most of the screen.
SkinSprite star() {
  constexpr int kSize = 1024;
  Sticker s(kSize, kSize, kSize / 96.0f, 4.0f);
  const DistanceField shape = shape::grow(shape::star({48.0f, 50.0f}, 36.0f, 16.0f, 5), 3.0f);
  s.add(shape, vertical(lighter(palette::kCoin, 0.3f), 14.0f, darker(palette::kCoin, 0.1f), 86.0f));
  // The local variable does not hide the namespace, because a name before :: is looked up only
  // among namespaces and types. The intersection keeps the highlight from spilling over the star's
  // edge.
  s.detail(shape::intersect(shape, shape::ellipse({42.0f, 36.0f}, {16.0f, 8.0f})), Paint::solid(kGloss), 2.0f);
  return {"Star", s.paint(), Vec4(0.0f)};
}

SkinSprite lock() {
  constexpr int kSize = 256;
  Sticker s(kSize, kSize, kSize / 96.0f, 4.0f);
  const Color metal = hexColor(0xF2B33D);
  // The box keeps only the part of the ring above y 50. The cut ends disappear behind the lock's
  // body, which starts at y 38 and is added next.
  s.add(shape::intersect(shape::ring({48.0f, 40.0f}, 17.0f, 8.0f), shape::roundedBox({48.0f, 30.0f}, {30.0f, 20.0f}, 0.0f)),
        Paint::solid(palette::kMetal));
  s.add(shape::roundedBox({48.0f, 60.0f}, {27.0f, 22.0f}, 7.0f), vertical(lighter(metal, 0.2f), 38.0f, darker(metal, 0.15f), 82.0f));
  s.detail(shape::unite(shape::circle({48.0f, 56.0f}, 6.0f), shape::roundedBox({48.0f, 66.0f}, {2.5f, 8.0f}, 1.5f)),
           Paint::solid(palette::kOutline));
  return {"Lock", s.paint(), Vec4(0.0f)};
}

}  // namespace

// The names become file names and index entries in main.cpp, so they must stay distinct; the order
// here is also the order of the index.
std::vector<SkinSprite> paintSkin() {
  std::vector<SkinSprite> skin;
  const std::pair<const char*, std::uint32_t> buttons[] = {{"ButtonGreen", 0x4CD964}, {"ButtonBlue", 0x3FA9F5},
                                                           {"ButtonOrange", 0xFF9F1C}, {"ButtonRed", 0xFF4D4D},
                                                           {"ButtonPurple", 0xA06CF0}, {"ButtonGrey", 0xA0A8B5},
                                                           {"ButtonWhite", 0xFFFFFF}};
  for (const auto& [name, rgb] : buttons) skin.push_back(button(name, hexColor(rgb)));
  skin.push_back(panel());
  skin.push_back(bin());
  skin.push_back({"Coin", paintItemIcon(ItemIcon::Coin, 96), Vec4(0.0f)});
  skin.push_back(hand());
  skin.push_back(progressBack());
  skin.push_back(progressFill());
  skin.push_back(star());
  skin.push_back(lock());
  return skin;
}

}  // namespace iconkit
