/*
 * Checks how pictures are painted, from single shapes up to finished textures. A shape is a
 * function that gives a signed distance for a point, negative inside; the canvas fills it with a
 * colour, lays each fill over the earlier ones and hands out RGBA bytes. The first tests take
 * these steps one at a time with results worked out by hand. The last two look at the painted
 * textures themselves, where the weave has to repeat without a seam.
 */
#include "engine/art/ArtTextures.h"
#include "engine/art/GearLooks.h"
#include "engine/art/ShapeCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace sc::art {
namespace {

// Adds up coverage in pixels: alpha 255 counts as 1 and alpha 51 as 0.2, so blended edge pixels
// count by their share.
float coveredArea(const ArtImage& image) {
  float area = 0.0f;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) area += image.alphaAt(x, y) / 255.0f;
  return area;
}

TEST(ShapeCanvasTest, EdgesAreAntiAliasedAndTheAreaIsRight) {
  ShapeCanvas canvas(64, 64);
  canvas.fill(shape::circle({32.0f, 32.0f}, 20.0f), Color(1.0f, 0.0f, 0.0f));
  const ArtImage image = canvas.image();
  EXPECT_EQ(image.alphaAt(32, 32), 255);
  EXPECT_EQ(image.alphaAt(2, 2), 0);
  EXPECT_EQ(image.rgba[0], 0) << "untouched pixels are transparent black";
  int partial = 0;
  // The row through the centre crosses the outline twice, near x = 12 and x = 52, so there should
  // be a partly covered pixel at each crossing.
  for (int x = 0; x < 64; ++x) partial += image.alphaAt(x, 32) > 0 && image.alphaAt(x, 32) < 255 ? 1 : 0;
  EXPECT_GE(partial, 2) << "the outline is blended on both sides";
  // The area is pi * 20 * 20, about 1257 pixels, and may be off by 8.
  EXPECT_NEAR(coveredArea(image), 3.14159265f * 400.0f, 400.0f * 0.02f);
}

TEST(ShapeCanvasTest, LayersCompositeOverEachOther) {
  ShapeCanvas canvas(4, 4);
  canvas.fill(shape::roundedBox({2.0f, 2.0f}, {4.0f, 4.0f}, 0.0f), Color(0.0f, 0.0f, 1.0f, 1.0f));
  canvas.fill(shape::roundedBox({2.0f, 2.0f}, {4.0f, 4.0f}, 0.0f), Color(1.0f, 0.0f, 0.0f, 0.5f));
  // Half-transparent red over solid blue gives red 0.5, blue 1 * (1 - 0.5) = 0.5 and alpha 0.5 +
  // 0.5 = 1. Pixel (1, 1) lies away from the edge, where blending could disturb the numbers.
  const Color c = canvas.image().pixel(1, 1);
  EXPECT_NEAR(c.r, 0.5f, 0.01f);
  EXPECT_NEAR(c.b, 0.5f, 0.01f);
  EXPECT_NEAR(c.a, 1.0f, 0.01f);
}

TEST(ShapeCanvasTest, DistanceFieldsHaveTheRightSign) {
  struct Case {
    const char* name;
    DistanceField field;
    Vec2 inside;
    Vec2 outside;
  };
  // An L: a 2 by 2 square without the quarter where x and y both exceed 1. The outside point (1.5,
  // 1.5) lies in that notch, so a field that filled in the hollow would fail.
  const DistanceField l = shape::polygon({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
  // Each row has a point inside and one outside. The turned box starts at (2, 0) and a quarter
  // turn about the origin takes it to (0, 2), so its old place must now be outside. The star has a
  // tip towards negative y and a dent opposite.
  const Case cases[] = {
      {"ellipse", shape::ellipse({0, 0}, {4, 1}), {3.5f, 0.0f}, {0.0f, 1.5f}},
      {"concave polygon", l, {0.5f, 1.5f}, {1.5f, 1.5f}},
      {"ring", shape::ring({0, 0}, 3.0f, 1.0f), {3.0f, 0.0f}, {0.0f, 0.0f}},
      {"subtract", shape::subtract(shape::circle({0, 0}, 2.0f), shape::circle({0, 0}, 1.0f)), {1.5f, 0.0f}, {0.5f, 0.0f}},
      {"turned", shape::turned(shape::roundedBox({2, 0}, {1.0f, 0.2f}, 0.0f), {0, 0}, 90.0f), {0.0f, 2.0f}, {2.0f, 0.0f}},
      {"star", shape::star({0, 0}, 2.0f, 0.8f, 5), {0.0f, -1.8f}, {0.0f, 1.5f}},
  };
  for (const Case& c : cases) {
    EXPECT_LT(c.field(c.inside), 0.0f) << c.name;
    EXPECT_GT(c.field(c.outside), 0.0f) << c.name;
  }
  // The nearest edge is the side at x = 2, which runs from y = 0 to 1, so the distance is 3 - 2 =
  // 1.
  EXPECT_NEAR(l({3.0f, 0.5f}), 1.0f, 1e-5f) << "a true distance outside the polygon";
}

TEST(ShapeCanvasTest, GradientsRunBetweenTheirEnds) {
  const Paint linear = Paint::linear(Color::black(), {0, 0}, Color::white(), {10, 0});
  // Only the way along the axis counts: x = 5 of 10 is halfway, and y = 3 changes nothing.
  EXPECT_NEAR(linear.at({5, 3}).r, 0.5f, 1e-5f);
  EXPECT_EQ(linear.at({-5, 0}), Color::black()) << "clamped before the start";
  const Paint radial = Paint::radial(Color::white(), {0, 0}, Color::black(), 4.0f);
  // A distance of 2 from the centre is half of the radius 4.
  EXPECT_NEAR(radial.at({0, 2}).r, 0.5f, 1e-5f);
}

// A tile repeats without a seam when the step across its edge is like the steps inside it.
TEST(ArtTexturesTest, TheNetWeaveTilesWithoutASeam) {
  const ArtImage weave = paintNetWeave();
  ASSERT_EQ(weave.width, 64);
  int largestInside = 0, largestAcross = 0;
  for (int i = 0; i < 64; ++i) {
    for (int j = 1; j < 64; ++j) largestInside = std::max(largestInside, std::abs(weave.alphaAt(j, i) - weave.alphaAt(j - 1, i)));
    // Column 63 lies next to column 0 once the tile repeats, and the next line does the same for
    // the rows. Here i counts rows, there it counts columns.
    largestAcross = std::max(largestAcross, std::abs(weave.alphaAt(0, i) - weave.alphaAt(63, i)));
    largestAcross = std::max(largestAcross, std::abs(weave.alphaAt(i, 0) - weave.alphaAt(i, 63)));
  }
  EXPECT_LE(largestAcross, largestInside);
  EXPECT_EQ(weave.alphaAt(16, 0), 0) << "holes between the strands";
}

TEST(ArtTexturesTest, EveryTextureHasItsMaterialName) {
  const auto textures = artTextures();
  // Five textures include the first band's weave, so only the other kGearBands - 1 weaves are
  // added.
  ASSERT_EQ(textures.size(), 5u + kGearBands - 1) << "the weave of each band of nets after the first";
  for (const ArtTexture& t : textures) {
    EXPECT_EQ(t.name.rfind("Art/", 0), 0u) << t.name;
    EXPECT_FALSE(t.image.empty()) << t.name;
    EXPECT_EQ(t.image.rgba.size(), static_cast<std::size_t>(t.image.width * t.image.height * 4)) << t.name;
  }
}

}  // namespace
}  // namespace sc::art
