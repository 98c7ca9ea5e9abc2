/*
 * Lays out text in boxes and checks line breaks, alignment, spacing, colours, size fitting,
 * truncation and atlas coordinates. Box widths are measured with a separate shaper rather than
 * written as numbers, so the tests do not depend on exact font metrics. Lines and quads carry byte
 * offsets into the source string, which the helpers use to get back from the result to the text.
 * Screen y grows upward, so the first line has the largest baseline.
 */
#include "engine/text/TextLayout.h"

#include "TextTestFonts.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sc {
namespace {

using testing::systemFonts;

class TextLayoutTest : public ::testing::Test {
 protected:
  TextBlock lay(const std::string& text, const Rect& box, const TextSettings& settings = {}) {
    return layout.layout(text, box, settings);
  }

  // The default of 32 has to equal the default font size of TextSettings, because the results are
  // compared with layouts made from default settings.
  float widthOf(const std::string& text, float size = 32.0f) { return shaper.shape(text, size).advance; }

  // The offsets count UTF-8 bytes with the end exclusive, so they suit substr directly, even for
  // Hebrew or Thai.
  static std::string lineText(const std::string& text, const TextLine& line) {
    return text.substr(line.sourceBegin, line.sourceEnd - line.sourceBegin);
  }

  static std::vector<std::string> lineTexts(const std::string& text, const TextBlock& block) {
    std::vector<std::string> out;
    for (const TextLine& line : block.lines) out.push_back(lineText(text, line));
    return out;
  }

  // The returned reference points into the block, so the block must outlive it; passing a
  // temporary would leave it dangling. If no quad matches, the test is marked as failed but goes
  // on with an empty static quad, which avoids dereferencing the end iterator.
  static const TextQuad& quadAt(const TextBlock& block, uint32_t sourceIndex) {
    const auto found = std::find_if(block.quads.begin(), block.quads.end(),
                                    [&](const TextQuad& q) { return q.sourceIndex == sourceIndex; });
    EXPECT_NE(found, block.quads.end()) << "no quad for byte " << sourceIndex;
    static const TextQuad kNone;
    return found == block.quads.end() ? kNone : *found;
  }

  // Declared before layout, which is constructed with it: members are initialised in declaration
  // order and destroyed in reverse.
  GlyphAtlas atlas;
  TextLayout layout{systemFonts(), atlas};
  TextShaper shaper{systemFonts()};
  const Rect wide{0, 0, 1000, 400};
};

TEST_F(TextLayoutTest, HebrewReadsRightToLeftFromTheRightEdge) {
  const std::string text = "דג זהב";
  const TextBlock block = lay(text, wide);
  ASSERT_EQ(block.lines.size(), 1u);
  EXPECT_TRUE(block.lines[0].rightToLeft);
  // Byte offset of the last letter in reading order, which must be drawn to the left of the first.
  const uint32_t last = utf8::decode(text).byteOffsets.back();
  EXPECT_GT(quadAt(block, 0).screen.x, quadAt(block, last).screen.x);
  EXPECT_NEAR(block.lines[0].left + block.lines[0].width, wide.x + wide.width, 1.0f);
}

TEST_F(TextLayoutTest, DigitsInsideHebrewStayLeftToRight) {
  const std::string text = "שלום 123";
  const TextBlock block = lay(text, wide);
  const uint32_t one = static_cast<uint32_t>(text.find('1'));
  const uint32_t three = static_cast<uint32_t>(text.find('3'));
  // 1 stands left of 3, while the first Hebrew letter stands right of both: the number keeps its
  // own direction but takes its place in the right-to-left line.
  EXPECT_LT(quadAt(block, one).screen.x, quadAt(block, three).screen.x);
  EXPECT_GT(quadAt(block, 0).screen.x, quadAt(block, three).screen.x);
}

TEST_F(TextLayoutTest, WrapsAKnownSentenceAtSpaces) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  // As wide as the widest expected line plus half a pixel against rounding. The two asserts below
  // make sure that one more word would not fit, so filling each line greedily can give only the
  // expected breaks.
  const float width = std::max({widthOf("The quick brown"), widthOf("fox jumps over"), widthOf("the lazy dog")}) + 0.5f;
  ASSERT_GT(widthOf("The quick brown fox"), width);
  ASSERT_GT(widthOf("fox jumps over the"), width);
  const TextBlock block = lay(text, {0, 0, width, 400});
  EXPECT_EQ(lineTexts(text, block), (std::vector<std::string>{"The quick brown", "fox jumps over", "the lazy dog"}));
  EXPECT_TRUE(block.fits);

  const std::string fish = "fish fish fish fish fish";
  const float two = widthOf("fish fish");
  // Five words, two to a line, make 2 + 2 + 1 = 3 lines. One pixel less width leaves room for a
  // single word, hence 5 lines.
  EXPECT_EQ(lay(fish, {0, 0, two + 0.5f, 400}).lines.size(), 3u);
  EXPECT_EQ(lay(fish, {0, 0, two - 0.5f, 400}).lines.size(), 5u);
  // The empty line between two newlines counts as a line of its own.
  EXPECT_EQ(lay("fish\nfish\n\nfish", wide).lines.size(), 4u);
  TextSettings noWrap;
  noWrap.wrap = false;
  EXPECT_EQ(lay(fish, {0, 0, two, 400}, noWrap).lines.size(), 1u);
}

TEST_F(TextLayoutTest, IdeographsBreakAnywhereButNotBeforeClosingPunctuation) {
  TextSettings settings;
  settings.language = "ja";
  const std::string text = "魚魚魚魚魚魚魚魚魚魚。";
  const float fiveWide = widthOf("魚魚魚魚魚") + 0.5f;
  const TextBlock block = lay(text, {0, 0, fiveWide, 400}, settings);
  // Five characters fit on a line. After the first five, the next five would fill line two and
  // leave the full stop to open line three, which is forbidden, so the last ideograph moves down
  // with it.
  EXPECT_EQ(lineTexts(text, block), (std::vector<std::string>{"魚魚魚魚魚", "魚魚魚魚", "魚。"}));
}

TEST_F(TextLayoutTest, ThaiBreaksAtSpacesThenBetweenClusters) {
  const std::string spaced = "ปลาทอง ตัวใหญ่";
  const float longerWord = std::max(widthOf("ปลาทอง"), widthOf("ตัวใหญ่")) + 0.5f;
  ASSERT_LT(longerWord, widthOf(spaced));
  // The space at the break belongs to neither line.
  EXPECT_EQ(lineTexts(spaced, lay(spaced, {0, 0, longerWord, 400})),
            (std::vector<std::string>{"ปลาทอง", "ตัวใหญ่"}));

  // No spaces at all: the word is cut between clusters, never before a mark or after a leading vowel.
  const std::string word = "ที่นี่เป็นเมืองปลา";
  const float narrow = widthOf("ที่นี่") + 0.5f;
  const TextBlock block = lay(word, {0, 0, narrow, 400});
  ASSERT_GT(block.lines.size(), 2u);
  std::string joined;
  // Checks both sides of every break: what opens a line may be neither a mark nor a character
  // barred from line starts, and what closes it may not need a follower.
  for (const TextLine& line : block.lines) {
    EXPECT_LE(line.width, narrow + 0.01f);
    const std::u32string cps = utf8::decode(lineText(word, line)).text;
    ASSERT_FALSE(cps.empty());
    EXPECT_FALSE(unicode::isMark(cps.front())) << lineText(word, line);
    EXPECT_FALSE(unicode::forbidsBreakBefore(cps.front())) << lineText(word, line);
    EXPECT_FALSE(unicode::forbidsBreakAfter(cps.back())) << lineText(word, line);
    joined += lineText(word, line);
  }
  // There are no spaces to drop, so the lines put together must give back the word with no byte
  // lost or repeated.
  EXPECT_EQ(joined, word);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
  const Rect box{100, 50, 400, 300};
  const float width = widthOf("Fish");
  struct Case {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    float left;
    float boundsMidY;  // vertical centre of the lines
  };
  TextSettings settings;
  // Measured first because the expected vertical centres below depend on it.
  const float height = lay("Fish", box).size.y;
  // With y upward the box runs from 50 to 350. Top therefore centres the line half its height
  // below 350, Bottom half its height above 50, and Middle at 50 + 300 / 2 = 200.
  const Case cases[] = {
      {HorizontalAlignment::Left, VerticalAlignment::Top, 100, 350 - height / 2},
      {HorizontalAlignment::Start, VerticalAlignment::Bottom, 100, 50 + height / 2},
      {HorizontalAlignment::Center, VerticalAlignment::Middle, 100 + (400 - width) / 2, 200},
      {HorizontalAlignment::Right, VerticalAlignment::Top, 500 - width, 350 - height / 2},
      {HorizontalAlignment::End, VerticalAlignment::Middle, 500 - width, 200},
  };
  for (const Case& c : cases) {
    settings.horizontal = c.horizontal;
    settings.vertical = c.vertical;
    const TextBlock block = lay("Fish", box, settings);
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_NEAR(block.lines[0].left, c.left, 1.0f) << static_cast<int>(c.horizontal);
    EXPECT_NEAR(block.bounds.y + block.bounds.height / 2, c.boundsMidY, 1.0f) << static_cast<int>(c.vertical);
    const auto [minQuad, maxQuad] = std::minmax_element(block.quads.begin(), block.quads.end(),
        [](const TextQuad& a, const TextQuad& b) { return a.screen.x < b.screen.x; });
    // Quads cover ink while the line width adds up advances, so the side bearings at both ends
    // need a wider tolerance than the line itself.
    EXPECT_NEAR(minQuad->screen.x, c.left, 4.0f);
    EXPECT_NEAR(maxQuad->screen.x + maxQuad->screen.width, c.left + width, 4.0f);
  }

  // Right-to-left paragraphs mirror Start and End, not Left and Right.
  settings.vertical = VerticalAlignment::Top;
  settings.horizontal = HorizontalAlignment::Left;
  EXPECT_NEAR(lay("דג", box, settings).lines[0].left, 100, 1.0f);
  settings.horizontal = HorizontalAlignment::End;
  EXPECT_NEAR(lay("דג", box, settings).lines[0].left, 100, 1.0f);
}

TEST_F(TextLayoutTest, LineSpacingSpreadsBaselines) {
  TextSettings settings;
  const TextBlock single = lay("a\nb", wide, settings);
  settings.lineSpacing = 2.0f;
  const TextBlock twice = lay("a\nb", wide, settings);
  const float gap1 = single.lines[0].baseline - single.lines[1].baseline;
  const float gap2 = twice.lines[0].baseline - twice.lines[1].baseline;
  EXPECT_GT(gap1, 32.0f);
  EXPECT_NEAR(gap2, 2 * gap1, 1.5f);
  // Extra spacing goes between lines only; the first baseline must not move.
  EXPECT_NEAR(single.lines[0].baseline, twice.lines[0].baseline, 0.01f);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirGlyphsAndDrawNothingThemselves) {
  // The letters v to z occur neither in the tag name nor in the hex digits, so searching for one
  // below finds the drawn letter and not a part of a tag.
  const std::string text = "v<color=#FF0000>wx</color>y<color=#0000FF80>z</color>";
  TextSettings settings;
  settings.color = Color{0, 1, 0, 1};
  const TextBlock block = lay(text, wide, settings);
  ASSERT_EQ(block.quads.size(), 5u);
  const struct {
    char letter;
    Color color;
  } expected[] = {{'v', {0, 1, 0, 1}}, {'w', {1, 0, 0, 1}}, {'x', {1, 0, 0, 1}}, {'y', {0, 1, 0, 1}},
                  {'z', {0, 0, 1, 128.0f / 255.0f}}};
  for (const auto& e : expected) {
    const TextQuad& quad = quadAt(block, static_cast<uint32_t>(text.find(e.letter)));
    EXPECT_EQ(quad.color, e.color) << e.letter;
  }
  // Tags must take no room: the width equals that of the bare letters.
  EXPECT_NEAR(block.lines[0].width, widthOf("vwxyz"), 0.01f);

  EXPECT_GT(lay("<b>fish</b>", wide).lines[0].width, widthOf("fish") + 1.0f);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  const std::string text = "Catch every fish in the bay before the tide turns";
  const Rect box{0, 0, 300, 120};
  TextSettings settings;
  settings.bestFit = true;
  settings.minSize = 8;
  settings.maxSize = 60;
  const TextBlock fitted = lay(text, box, settings);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LT(fitted.fontSize, 60.0f);
  EXPECT_GT(fitted.fontSize, 8.0f);

  // One pixel larger must overflow, which shows that the chosen size is the largest to within one.
  TextSettings bigger;
  bigger.fontSize = fitted.fontSize + 1;
  EXPECT_FALSE(lay(text, box, bigger).fits);

  settings.maxSize = 12;  // fits easily: stays at the largest allowed
  EXPECT_EQ(lay(text, box, settings).fontSize, 12.0f);
  // With both limits equal there is nothing to search, so the result must be 200 even though the
  // text overflows.
  settings.minSize = settings.maxSize = 200;  // cannot fit: the smallest allowed, reported as not fitting
  const TextBlock tooBig = lay(text, box, settings);
  EXPECT_EQ(tooBig.fontSize, 200.0f);
  EXPECT_FALSE(tooBig.fits);
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheBox) {
  TextSettings settings;
  settings.overflow = VerticalOverflow::Truncate;
  const float twoLines = lay("a\nb", wide).size.y;
  // Room for two lines and one spare pixel, so the third and fourth are dropped. Dropping them
  // still counts as not fitting, although what remains is inside the box.
  const TextBlock block = lay("a\nb\nc\nd", {0, 0, 500, twoLines + 1}, settings);
  EXPECT_EQ(block.lines.size(), 2u);
  EXPECT_FALSE(block.fits);
  EXPECT_LE(block.size.y, twoLines + 1);
}

TEST_F(TextLayoutTest, QuadsPointAtTheirGlyphsInTheAtlas) {
  const TextBlock block = lay("Fish", wide);
  ASSERT_EQ(block.quads.size(), 4u);
  for (const TextQuad& quad : block.quads) {
    ASSERT_LT(quad.page, atlas.pageCount());
    const float size = static_cast<float>(atlas.pageSize());
    // Texture coordinates are fractions of the page. Multiplied by the page size they must give
    // the quad's screen size, so glyphs are drawn one texel to one pixel.
    EXPECT_NEAR((quad.uvBottomRight.x - quad.uvTopLeft.x) * size, quad.screen.width, 1e-3f);
    EXPECT_NEAR((quad.uvBottomRight.y - quad.uvTopLeft.y) * size, quad.screen.height, 1e-3f);
  }
  // Neither empty text nor spaces have ink, so they produce no quads.
  EXPECT_EQ(lay("", wide).quads.size(), 0u);
  EXPECT_EQ(lay("   ", wide).quads.size(), 0u);
}

}  // namespace
}  // namespace sc
