#pragma once
// Plain code points with a style for each, parsed from text with the rich-text tags designers and
// translators use: <color=#RRGGBB>, <color=#RRGGBBAA>, </color>, <b>, </b>. Tags nest. A tag that
// is not one of these, or a colour that does not parse, stays in the text as written (with a
// warning) so the mistake shows on screen; a closing tag with nothing open is dropped.

#include "engine/math/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

struct CharStyle {
  Color color = Color::white();
  bool bold = false;
  friend bool operator==(const CharStyle&, const CharStyle&) = default;
};

struct StyledText {
  std::u32string text;
  std::vector<CharStyle> styles;         // one per code point
  std::vector<uint32_t> sourceOffsets;   // byte offset of each code point in the source string

  // richText false takes every character literally.
  static StyledText parse(std::string_view utf8, const CharStyle& base, bool richText = true);
};

}  // namespace sc
