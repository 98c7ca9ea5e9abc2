/*
 * Decodes UTF-8 to code points, asks the paragraph for its levels and reads the characters back in
 * visual order, so that an expectation is simply a string in screen order. The last test looks
 * only at the base direction.
 */
#include "engine/text/BidiParagraph.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

// The characters of text as they appear on screen from left to right.
std::string displayOrder(const std::string& text, TextDirection direction) {
  const std::u32string codePoints = utf8::decode(text).text;
  const BidiParagraph paragraph(codePoints, direction);
  std::u32string shown;
  // The order lists logical indices from left to right on screen. "12 אב" with a left-to-right
  // base gives 0, 1, 2, 4, 3: only the two Hebrew letters swap.
  for (size_t index : BidiParagraph::visualOrder(paragraph.levels())) shown.push_back(codePoints[index]);
  return utf8::encode(shown);
}

TEST(BidiParagraph, OrdersMixedTextForDisplay) {
  struct Case {
    const char* text;
    TextDirection direction;
    const char* shown;
  };
  const Case cases[] = {
      {"fish", TextDirection::Auto, "fish"},
      {"אבג", TextDirection::Auto, "גבא"},
      {"שלום 123", TextDirection::Auto, "123 םולש"},
      {"אב 1.5% גד", TextDirection::Auto, "דג 1.5% בא"},
      {"אבג fish net דהו", TextDirection::Auto, "והד fish net גבא"},
      {"big אבג דהו fish", TextDirection::Auto, "big והד גבא fish"},
      {"זהב: 42", TextDirection::Auto, "42 :בהז"},
      {"سمك 3", TextDirection::Auto, "3 كمس"},
      {"١٢ سمك", TextDirection::Auto, "كمس ١٢"},
      {"abc", TextDirection::RightToLeft, "abc"},
      {"12 אב", TextDirection::LeftToRight, "12 בא"},
      {"\u200Fabc", TextDirection::Auto, "abc\u200F"},
  };
  for (const Case& c : cases) EXPECT_EQ(displayOrder(c.text, c.direction), c.shown) << c.text;
}

TEST(BidiParagraph, BaseDirectionComesFromTheFirstStrongLetter) {
  // Digits, spaces and punctuation are not strong, so Auto skips them. With no strong letter at
  // all, as in "123 !", it settles on left to right.
  EXPECT_TRUE(BidiParagraph(U"123 \u05D0 abc", TextDirection::Auto).rightToLeft());
  EXPECT_FALSE(BidiParagraph(U"123 abc \u05D0", TextDirection::Auto).rightToLeft());
  EXPECT_FALSE(BidiParagraph(U"123 !", TextDirection::Auto).rightToLeft());
  EXPECT_TRUE(BidiParagraph(U"abc", TextDirection::RightToLeft).rightToLeft());
}

}  // namespace
}  // namespace sc
