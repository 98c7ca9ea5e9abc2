/*
 * Drives the atlas with real glyphs of the primary face and checks caching, dirty flags, page
 * growth and refusal of oversized glyphs, then checks the shelf packer alone with hand-computed
 * positions. Pages appear on demand, and a page stays dirty until markUploaded is called for it.
 */
#include "engine/text/GlyphAtlas.h"

#include "TextTestFonts.h"
#include "engine/core/Log.h"
#include "engine/text/ShelfPacker.h"

#include <gtest/gtest.h>

#include <hb.h>

namespace sc {
namespace {

using testing::systemFonts;

// Stays 0, the missing-glyph index, when the face has no mapping for c.
uint32_t glyphOf(const FontFace& face, char32_t c) {
  hb_codepoint_t glyph = 0;
  hb_font_get_nominal_glyph(face.shapingFont(), c, &glyph);
  return glyph;
}

// Edges are half-open: a glyph at x 0 with width 10 and one at x 10 touch but do not overlap.
// Glyphs on different pages cannot overlap.
bool overlaps(const AtlasGlyph& a, const AtlasGlyph& b) {
  return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GlyphAtlas, RasterisesOnceAndMarksThePageDirtyOnlyForNewGlyphs) {
  const FontFace& face = *systemFonts().primaryFace();
  GlyphAtlas atlas;
  EXPECT_EQ(atlas.pageCount(), 0u);

  const AtlasGlyph first = atlas.glyph(face, glyphOf(face, 'F'), 32);
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(atlas.pageCount(), 1u);
  EXPECT_TRUE(atlas.page(0).dirty);
  EXPECT_EQ(atlas.page(0).bytes().size(), static_cast<size_t>(atlas.page(0).width) * atlas.page(0).height);
  // Resetting the flag here means that a dirty page seen later can only come from a later call.
  atlas.markUploaded(0);

  const AtlasGlyph again = atlas.glyph(face, glyphOf(face, 'F'), 32);
  EXPECT_EQ(atlas.glyphCount(), 1u);
  EXPECT_EQ(again.x, first.x);
  EXPECT_EQ(again.y, first.y);
  EXPECT_FALSE(atlas.page(0).dirty);

  atlas.glyph(face, glyphOf(face, ' '), 32);  // no ink: remembered, nothing written
  EXPECT_FALSE(atlas.page(0).dirty);

  const AtlasGlyph other = atlas.glyph(face, glyphOf(face, 'F'), 40);  // same glyph, new size
  // Three entries: F at 32, the space at 32 and F at 40. Size is part of what identifies a glyph,
  // and glyphs without ink are counted too.
  EXPECT_EQ(atlas.glyphCount(), 3u);
  EXPECT_TRUE(atlas.page(0).dirty);
  EXPECT_FALSE(overlaps(first, other));
  EXPECT_GT(other.height, first.height);

  // The coverage is really in the page where the glyph says.
  const AtlasPage& page = atlas.page(0);
  // Pixels are one coverage byte each, stored row by row with the page width as stride. More than
  // one glyph-width of well-covered pixels shows that a shape was written, not just a stray row.
  int ink = 0;
  for (int y = first.y; y < first.y + first.height; ++y) {
    for (int x = first.x; x < first.x + first.width; ++x) ink += page.pixels[y * page.width + x] > 128 ? 1 : 0;
  }
  EXPECT_GT(ink, first.width);

  atlas.clear();
  EXPECT_EQ(atlas.pageCount(), 0u);
  EXPECT_EQ(atlas.glyphCount(), 0u);
}

TEST(GlyphAtlas, AddsPagesAsTheyFillAndNeverOverlapsGlyphs) {
  const FontFace& face = *systemFonts().primaryFace();
  GlyphAtlas atlas(128);
  std::vector<AtlasGlyph> placed;
  for (char32_t c = 'A'; c <= 'Z'; ++c) placed.push_back(atlas.glyph(face, glyphOf(face, c), 40));
  EXPECT_GT(atlas.pageCount(), 1u);
  for (size_t i = 0; i < placed.size(); ++i) {
    ASSERT_FALSE(placed[i].empty());
    EXPECT_LE(placed[i].x + placed[i].width, 128);
    EXPECT_LE(placed[i].y + placed[i].height, 128);
    for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(overlaps(placed[i], placed[j])) << i << " " << j;
  }
}

TEST(GlyphAtlas, SurvivesGlyphsTooBigAndPagesThatDoNotExist) {
  const FontFace& face = *systemFonts().primaryFace();
  GlyphAtlas atlas(64);
  log::Capture log;
  EXPECT_TRUE(atlas.glyph(face, glyphOf(face, 'W'), 300).empty());
  EXPECT_TRUE(atlas.glyph(face, glyphOf(face, 'W'), 300).empty());
  // Two requests for the same oversized glyph may produce only one warning.
  EXPECT_EQ(log.count("does not fit"), 1);
  EXPECT_EQ(atlas.page(7).width, 0);
  EXPECT_TRUE(log.contains("atlas page 7"));
}

TEST(ShelfPacker, FillsShelvesThenReportsFull) {
  // Shelves come out 8 high here: heights 5 and 7 share the first, the second starts at y 8, and
  // together they use up the 16. Widths 20 + 12 fill the first, 4 + 20 + 8 the second, so even a 1
  // by 1 request then fails.
  ShelfPacker packer(32, 16);
  EXPECT_EQ(packer.place(20, 5), (Vec2i{0, 0}));
  EXPECT_EQ(packer.place(12, 7), (Vec2i{20, 0}));  // same height step: same shelf
  EXPECT_EQ(packer.place(4, 4), (Vec2i{0, 8}));    // shelf full: a new one below
  EXPECT_EQ(packer.place(40, 4), std::nullopt);    // wider than the area
  // The refused request before this one must leave the shelves untouched, so this lands right
  // after the 4-wide rectangle.
  EXPECT_EQ(packer.place(20, 3), (Vec2i{4, 8}));
  EXPECT_EQ(packer.place(8, 2), (Vec2i{24, 8}));
  EXPECT_EQ(packer.place(1, 1), std::nullopt);

  ShelfPacker tall(32, 16);
  EXPECT_EQ(tall.place(10, 12), (Vec2i{0, 0}));
  EXPECT_EQ(tall.place(10, 3), (Vec2i{10, 0}));  // no room for a shelf of its own: any tall enough one
}

}  // namespace
}  // namespace sc
