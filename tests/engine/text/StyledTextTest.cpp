/*
 * Parses marked-up strings and compares the remaining text, the style of each character and the
 * byte where each character began in the source. The second test covers input that only resembles
 * markup, including whether it logs a warning.
 */
#include "engine/text/StyledText.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

constexpr Color kRed{1, 0, 0, 1};
// Hex 80 is 128 of 255, slightly more than one half.
constexpr Color kHalfGreen{0, 1, 0, 128.0f / 255.0f};

TEST(StyledText, TagsStyleTheirCharactersAndLeaveTheText) {
  const CharStyle base{Color::white(), false};
  const StyledText styled = StyledText::parse("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e", base);
  EXPECT_EQ(styled.text, U"abcde");
  const std::vector<Color> colors{Color::white(), kRed, kHalfGreen, kRed, Color::white()};
  for (size_t i = 0; i < colors.size(); ++i) {
    EXPECT_NEAR(styled.styles[i].color.r, colors[i].r, 1e-6) << i;
    EXPECT_NEAR(styled.styles[i].color.g, colors[i].g, 1e-6) << i;
    EXPECT_NEAR(styled.styles[i].color.a, colors[i].a, 1e-6) << i;
  }
  // The opening tags take 15 and 17 bytes and each closing tag 8, so b starts at 1 + 15 = 16, c at
  // 17 + 17 = 34, d at 35 + 8 = 43 and e at 44 + 8 = 52.
  EXPECT_EQ(styled.sourceOffsets, (std::vector<uint32_t>{0, 16, 34, 43, 52}));

  const StyledText bold = StyledText::parse("x<b>y</b>z", base);
  EXPECT_EQ(bold.text, U"xyz");
  EXPECT_FALSE(bold.styles[0].bold);
  EXPECT_TRUE(bold.styles[1].bold);
  EXPECT_FALSE(bold.styles[2].bold);
}

TEST(StyledText, WhatIsNotATagStaysAsWritten) {
  struct Case {
    const char* input;
    std::u32string text;
    bool warns;
  };
  // Unknown tags stay silently, malformed colours stay with a warning, and closing tags with
  // nothing open are dropped.
  const Case cases[] = {
      {"<3 fish", U"<3 fish", false},
      {"a < b > c", U"a < b > c", false},
      {"<i>x</i>", U"<i>x</i>", false},
      {"<color=#12345>x", U"<color=#12345>x", true},
      {"<color=#GG0000>x", U"<color=#GG0000>x", true},
      {"x</color></b>y", U"xy", false},
      {"<color=#FF0000>never closed", U"never closed", false},
  };
  for (const Case& c : cases) {
    log::Capture log;
    EXPECT_EQ(StyledText::parse(c.input, {}).text, c.text) << c.input;
    EXPECT_EQ(log.contains("colour tag"), c.warns) << c.input;
  }
  EXPECT_EQ(StyledText::parse("<b>x</b>", {}, false).text, U"<b>x</b>");
}

}  // namespace
}  // namespace sc
