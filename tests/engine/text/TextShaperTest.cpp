/*
 * Shapes short strings with the system fonts and inspects the glyphs, runs and advances that come
 * back. A line is a list of runs, each drawn from one face, so the run count shows where the face
 * or direction changed. Many checks compare one shaping result with another instead of fixed glyph
 * numbers, which would depend on the installed font.
 */
#include "engine/text/TextShaper.h"

#include "TextTestFonts.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sc {
namespace {

using testing::fileNameOf;
using testing::systemFonts;

// Collects glyphs in the order of the runs and within them, which is left to right on screen even
// for right-to-left text.
std::vector<uint32_t> glyphIds(const ShapedLine& line) {
  std::vector<uint32_t> ids;
  for (const ShapedRun& run : line.runs) {
    for (const ShapedGlyph& glyph : run.glyphs) ids.push_back(glyph.glyphIndex);
  }
  return ids;
}

size_t glyphCount(const ShapedLine& line) { return glyphIds(line).size(); }

TEST(TextShaper, ArabicLettersJoin) {
  TextShaper shaper(systemFonts());
  const std::string word = "سمك";  // seen, meem, kaf
  const ShapedLine joined = shaper.shape(word, 32.0f);
  ASSERT_EQ(joined.runs.size(), 1u);
  EXPECT_TRUE(joined.runs[0].rightToLeft());
  std::vector<uint32_t> logical = glyphIds(joined);
  std::reverse(logical.begin(), logical.end());  // drawn right to left
  // One glyph per letter is needed before comparing by index; a ligature would shift the pairing
  // with the isolated letters.
  ASSERT_EQ(logical.size(), 3u);
  EXPECT_LE(logical.size(), utf8::decode(word).text.size());

  const std::string letters[] = {"س", "م", "ك"};
  for (size_t i = 0; i < 3; ++i) {
    const std::vector<uint32_t> isolated = glyphIds(shaper.shape(letters[i], 32.0f));
    ASSERT_EQ(isolated.size(), 1u);
    // A joined letter uses a different glyph from the same letter standing alone, so equal numbers
    // would mean that no joining took place.
    EXPECT_NE(logical[i], isolated[0]) << "letter " << i << " kept its isolated form";
  }
}

TEST(TextShaper, EveryLanguageGetsRealGlyphs) {
  struct Case {
    const char* language;
    const char* text;
    const char* face;  // file every run must come from; empty: any
  };
  const Case cases[] = {
      {"en", "Catch the golden fish!", ""},
      {"fr", "Pêche à la ligne, écaille", ""},
      {"de", "Große Fänge, grün", ""},
      {"es", "¡Pesca mañana!", ""},
      {"pt", "Pescaria ação", ""},
      {"it", "Più pesci", ""},
      {"ru", "Поймай золотую рыбку", ""},
      {"tr", "Balıkçı ğüşöç İ", ""},
      {"pl", "Złota rybka łowić", ""},
      {"ja", "金魚を釣ろう", "NotoSansCJK-Regular.ttc"},
      {"ko", "황금 물고기를 잡아라", "NotoSansCJK-Regular.ttc"},
      {"zh-Hans", "钓到金鱼", "NotoSansCJK-Regular.ttc"},
      {"ar", "اصطد السمكة الذهبية", ""},
      {"he", "תפוס את דג הזהב", ""},
      {"th", "จับปลาทอง", "NotoSansThai-Regular.ttf"},
  };
  TextShaper shaper(systemFonts());
  for (const Case& c : cases) {
    ShapeOptions options;
    // The language goes along with the text because the script alone does not settle which glyph
    // forms are wanted.
    options.language = c.language;
    const ShapedLine line = shaper.shape(c.text, 24.0f, options);
    ASSERT_FALSE(line.runs.empty()) << c.language;
    for (const ShapedRun& run : line.runs) {
      for (const ShapedGlyph& glyph : run.glyphs) {
        // Glyph 0 is the font's missing-glyph box, so it would mean that the chosen face lacks the
        // character.
        EXPECT_NE(glyph.glyphIndex, 0u) << c.language << " byte " << glyph.cluster << " from " << fileNameOf(glyph.face);
      }
      // An empty name leaves the face open, and then only the glyph check applies.
      if (*c.face) {
        EXPECT_EQ(fileNameOf(run.face), c.face) << c.language;
      }
    }
    EXPECT_GT(line.advance, 0.0f) << c.language;
  }
}

TEST(TextShaper, ThaiMarksStackOnTheirConsonant) {
  TextShaper shaper(systemFonts());
  const std::string word = "ที่นี่";  // tho, sara i, mai ek, no, sara i, mai ek
  const ShapedLine line = shaper.shape(word, 32.0f);
  ASSERT_EQ(line.runs.size(), 1u);
  size_t zeroAdvance = 0;
  for (const ShapedGlyph& glyph : line.runs[0].glyphs) zeroAdvance += glyph.advance == 0.0f ? 1 : 0;
  EXPECT_EQ(glyphCount(line), 6u);
  // Of six glyphs only the two consonants move the pen. The two vowel signs and two tone marks sit
  // above them with no advance.
  EXPECT_EQ(zeroAdvance, 4u);
}

TEST(TextShaper, LanguagePicksRegionalIdeographForms) {
  TextShaper shaper(systemFonts());
  ShapeOptions japanese, chinese;
  japanese.language = "ja";
  chinese.language = "zh-Hans";
  // U+76F4 is drawn differently in Japan and in mainland China.
  EXPECT_NE(glyphIds(shaper.shape("直", 32.0f, japanese)), glyphIds(shaper.shape("直", 32.0f, chinese)));
}

TEST(TextShaper, AdvancesScaleWithPixelSize) {
  TextShaper shaper(systemFonts());
  const float small = shaper.shape("Shoal", 16.0f).advance;
  const float large = shaper.shape("Shoal", 48.0f).advance;
  EXPECT_GT(small, 0.0f);
  // 48 is three times 16. Holding the ratio this tightly rules out advances rounded to whole
  // pixels at each size.
  EXPECT_NEAR(large, small * 3.0f, 1e-3f);
}

TEST(TextShaper, MarksAndSharedCharactersStayWithTheirWordsFace) {
  TextShaper shaper(systemFonts());
  // The space between Thai words is in DejaVu Sans too, but must not split the run.
  const ShapedLine thai = shaper.shape("ปลา ตัว ใหญ่", 24.0f);
  ASSERT_EQ(thai.runs.size(), 1u);
  EXPECT_EQ(fileNameOf(thai.runs[0].face), "NotoSansThai-Regular.ttf");
  // Noto Sans Thai has no digits: they come from the first face that has them.
  const ShapedLine count = shaper.shape("ปลา 3", 24.0f);
  // The digit needs another face, so the line splits in two: the Thai part first, then the part
  // with the 3.
  ASSERT_EQ(count.runs.size(), 2u);
  EXPECT_EQ(fileNameOf(count.runs[1].face), "DejaVuSans.ttf");
  EXPECT_NE(count.runs[1].glyphs[0].glyphIndex, 0u);

  const ShapedLine accented = shaper.shape("e\u0301", 24.0f);  // e + combining acute
  // Only a single run is required. Whether the face draws one composed glyph or a letter and a
  // mark is left open.
  ASSERT_EQ(accented.runs.size(), 1u);
}

}  // namespace
}  // namespace sc
