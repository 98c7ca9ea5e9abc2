#pragma once
// Turns text into positioned glyphs. A paragraph is split into runs of one face, one script and one
// direction; HarfBuzz shapes each run (joining Arabic letters, stacking Thai marks, picking regional
// CJK forms for the language), and the runs are put in display order by their bidi levels.

#include "engine/math/Types.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextDirection.h"

#include <hb.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

struct ShapeOptions {
  TextDirection direction = TextDirection::Auto;
  std::string language;  // BCP 47 tag such as "ja", "zh-Hans", "ko", "ar"; empty: none in particular
  bool bold = false;
};

struct ShapedGlyph {
  const FontFace* face = nullptr;
  uint32_t glyphIndex = 0;  // in face; 0 is the face's missing-glyph box
  uint32_t cluster = 0;     // the first character the glyph draws (see the producing call)
  float advance = 0.0f;     // pixels the pen moves right after it
  Vec2 offset{0.0f, 0.0f};  // from the pen position, y up
};

struct ShapedRun {
  const FontFace* face = nullptr;
  uint32_t begin = 0, end = 0;  // the characters the run covers, in reading order
  uint8_t level = 0;            // odd: right to left
  std::vector<ShapedGlyph> glyphs;  // left to right as drawn
  float advance = 0.0f;

  bool rightToLeft() const { return (level & 1) != 0; }
};

struct ShapedLine {
  std::vector<ShapedRun> runs;  // left to right as drawn
  float advance = 0.0f;
  bool rightToLeft = false;     // the paragraph's direction
};

// What shaping needs to know about each code point of a paragraph, worked out once per paragraph.
struct ParagraphAnalysis {
  std::u32string text;  // tabs become spaces and control characters invisible joiners
  std::vector<const FontFace*> faces;
  std::vector<hb_script_t> scripts;
  std::vector<uint8_t> levels;
  uint8_t baseLevel = 0;
  hb_language_t language = nullptr;

  bool rightToLeft() const { return baseLevel == 1; }
};

class TextShaper {
 public:
  explicit TextShaper(const FontLibrary& fonts);
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  // Shapes utf8 as one line at pixelSize. Clusters and run bounds are byte offsets into utf8.
  ShapedLine shape(std::string_view utf8, float pixelSize, const ShapeOptions& options = {});

  // styles gives the bold flag per code point (empty: none bold).
  ParagraphAnalysis analyse(std::u32string_view text, std::span<const CharStyle> styles, TextDirection direction,
                            std::string_view language) const;
  // Shapes the code points [begin, end) of a paragraph as one line; clusters and run bounds are code
  // point indices in the paragraph. White space at the end of the line takes the paragraph's direction.
  ShapedLine shapeRange(const ParagraphAnalysis& paragraph, size_t begin, size_t end, float pixelSize);

  const FontLibrary& fonts() const { return fonts_; }

 private:
  struct RunSpan {
    size_t lineBegin, lineEnd, begin, end;
    uint8_t level;
  };

  ShapedRun shapeRun(const ParagraphAnalysis& paragraph, const RunSpan& span, float pixelSize);

  const FontLibrary& fonts_;
  hb_buffer_t* buffer_ = nullptr;
};

}  // namespace sc
