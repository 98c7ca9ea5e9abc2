/*
 * Exercises the fallback chain: which file supplies a character, how a moved or missing file is
 * handled, and what shaping and layout do when nothing loads. The first test needs the standard
 * fonts installed. The other two build their own chains, each with a log capture opened first so
 * that messages from loading are caught.
 */
#include "engine/text/FontLibrary.h"

#include "TextTestFonts.h"
#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

using testing::fileNameOf;
using testing::systemFonts;

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(FontLibrary, StandardChainCoversEveryScriptOfTheTranslations) {
  const FontLibrary& fonts = systemFonts();
  EXPECT_TRUE(fonts.missingFiles().empty());
  // An exact count, so a font file added to or removed from the standard chain has to be matched
  // here.
  EXPECT_EQ(fonts.foundFiles().size(), 12u);
  struct Case {
    char32_t c;
    const char* file;
  };
  const Case cases[] = {
      {U'A', "DejaVuSans.ttf"},       {U'Ж', "DejaVuSans.ttf"},
      {U'ש', "DejaVuSans.ttf"},       {U'س', "DejaVuSans.ttf"},
      {U'ก', "NotoSansThai-Regular.ttf"}, {U'魚', "NotoSansCJK-Regular.ttc"},
      {U'を', "NotoSansCJK-Regular.ttc"}, {U'물', "NotoSansCJK-Regular.ttc"},
  };
  for (const Case& c : cases) EXPECT_EQ(fileNameOf(fonts.faceFor(c.c, false)), c.file) << static_cast<uint32_t>(c.c);
  EXPECT_EQ(fileNameOf(fonts.faceFor(U'A', true)), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(fileNameOf(fonts.faceFor(U'ก', true)), "NotoSansThai-Bold.ttf");
  // Nobody has it: the first face draws its missing-glyph box.
  EXPECT_EQ(fonts.faceFor(0x10FFFD, false), fonts.primaryFace());
}

TEST(FontLibrary, FindsAMovedFontByNameAndSkipsAMissingOne) {
  log::Capture log;
  // The folder of the second path is invented, so only the file name can lead to kDejaVu.
  const FontLibrary fonts(std::vector<FallbackFont>{{{"/no/such/place/NoSuchFont.ttf"}, {}}, {{"/elsewhere/DejaVuSans.ttf"}, {}}});
  EXPECT_EQ(fonts.missingFiles(), (std::vector<std::string>{"/no/such/place/NoSuchFont.ttf"}));
  EXPECT_EQ(log.count("NoSuchFont.ttf"), 1);
  EXPECT_EQ(fonts.foundFiles(), (std::vector<std::string>{kDejaVu}));
  EXPECT_EQ(fileNameOf(fonts.faceFor(U'F', false)), "DejaVuSans.ttf");
}

TEST(FontLibrary, NoFontAtAllDrawsNothingAndDoesNotCrash) {
  const std::string junk = std::string(SHOALCAST_SOURCE_DIR) + "/CMakeLists.txt";  // exists, is no font
  log::Capture log;
  const FontLibrary fonts(std::vector<FallbackFont>{{{"/missing.ttf"}, {"/missing-bold.ttf"}}, {{junk}, {}}}, {});
  EXPECT_TRUE(fonts.empty());
  // With no face there is no missing-glyph box to fall back on either, so callers of faceFor must
  // be ready for null.
  EXPECT_EQ(fonts.faceFor(U'a', false), nullptr);
  EXPECT_TRUE(log.contains("cannot read font"));
  EXPECT_TRUE(log.contains("no font could be loaded"));

  // The empty chain carries through: no runs from the shaper, hence no quads from the layout and
  // no page in the atlas.
  TextShaper shaper(fonts);
  EXPECT_TRUE(shaper.shape("fish", 20).runs.empty());
  GlyphAtlas atlas;
  TextLayout layout(fonts, atlas);
  const TextBlock block = layout.layout("fish", {0, 0, 100, 100}, {});
  EXPECT_TRUE(block.quads.empty());
  EXPECT_EQ(atlas.pageCount(), 0u);
}

}  // namespace
}  // namespace sc
