/*
 * Decodes valid and broken UTF-8 and checks both the code points and the byte offset of each, then
 * encodes the valid sample back.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

TEST(Utf8, DecodesAndReportsWhereEachCodePointStarts) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string codePoints;
    std::vector<uint32_t> offsets;
  };
  // Each undecodable byte becomes its own U+FFFD at its own offset, so a cut-off three-byte
  // sequence gives two. One literal is split in two because the hex escape would otherwise swallow
  // the b.
  const Case cases[] = {
      {"ascii", "Fi", U"Fi", {0, 1}},
      {"two three four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x9F", U"\u00E9\u20AC\U0001F41F", {0, 2, 5}},
      {"stray continuation", "a\x80" "b", U"a\uFFFDb", {0, 1, 2}},
      {"truncated at the end", "a\xE2\x82", U"a\uFFFD\uFFFD", {0, 1, 2}},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD", {0, 1}},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", {0, 1, 2}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    const utf8::Decoded decoded = utf8::decode(c.bytes);
    EXPECT_EQ(decoded.text, c.codePoints) << c.name;
    EXPECT_EQ(decoded.byteOffsets, c.offsets) << c.name;
  }
  EXPECT_EQ(utf8::encode(U"\u00E9\u20AC\U0001F41F"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x9F");
}

}  // namespace
}  // namespace sc
