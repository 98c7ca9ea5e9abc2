#pragma once
// Lays text out in a rectangle and produces what a renderer draws: one quad per visible glyph,
// with its place on screen (pixels, origin bottom-left, y up), its place in the glyph atlas, and
// its colour. Handles line breaks and word wrapping, alignment, line spacing, shrinking to fit,
// rich-text colour and bold tags, and right-to-left paragraphs.

#include "engine/math/Types.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextDirection.h"
#include "engine/text/TextShaper.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

// Start and End follow the paragraph's direction: Start is the left edge for left-to-right text and
// the right edge for Hebrew or Arabic. Left and Right are the same edge in every language.
enum class HorizontalAlignment : uint8_t { Start, Left, Center, Right, End };
enum class VerticalAlignment : uint8_t { Top, Middle, Bottom };
// Truncate drops the lines that do not fit the rectangle's height; Overflow draws them outside it.
enum class VerticalOverflow : uint8_t { Overflow, Truncate };

struct TextSettings {
  float fontSize = 32.0f;  // pixels, rounded to whole pixels
  Color color = Color::white();
  HorizontalAlignment horizontal = HorizontalAlignment::Start;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool wrap = true;          // needs a rectangle of positive width
  float lineSpacing = 1.0f;  // multiple of the fonts' line height
  VerticalOverflow overflow = VerticalOverflow::Overflow;
  // Shrinks the text to the largest size between minSize and maxSize (0: fontSize) that fits.
  bool bestFit = false;
  float minSize = 10.0f;
  float maxSize = 0.0f;
  bool richText = true;
  bool bold = false;
  TextDirection direction = TextDirection::Auto;
  std::string language;  // BCP 47; picks the Chinese, Japanese or Korean forms of shared ideographs
};

struct TextQuad {
  Rect screen;
  // Atlas page coordinates (0..1, v down the rows of the page bytes) of the glyph's top-left and
  // bottom-right corners; the top-left one belongs at the screen rectangle's top-left corner.
  Vec2 uvTopLeft{0.0f, 0.0f};
  Vec2 uvBottomRight{0.0f, 0.0f};
  Color color;
  uint32_t page = 0;
  uint32_t sourceIndex = 0;  // byte offset in the laid-out text of the first character drawn
};

struct TextLine {
  uint32_t sourceBegin = 0, sourceEnd = 0;  // bytes of the laid-out text; white space at the end left out
  float baseline = 0.0f;
  float left = 0.0f;
  float width = 0.0f;
  bool rightToLeft = false;
};

struct TextBlock {
  std::vector<TextQuad> quads;
  std::vector<TextLine> lines;
  Vec2 size{0.0f, 0.0f};  // widest line; top of the first line to the bottom of the last
  Rect bounds;            // where the lines are
  float fontSize = 0.0f;  // the size used, after best fit
  bool fits = true;       // nothing outside the rectangle and no line dropped
};

class TextLayout {
 public:
  TextLayout(const FontLibrary& fonts, GlyphAtlas& atlas);

  TextBlock layout(std::string_view text, const Rect& box, const TextSettings& settings);

 private:
  struct Paragraph;
  struct LineMetrics {
    float ascender, descender, advance;
  };

  std::vector<Paragraph> prepare(const StyledText& styled, const TextSettings& settings);
  LineMetrics metricsFor(const std::vector<Paragraph>& paragraphs, float lineSpacing) const;
  int chooseSize(const std::vector<Paragraph>& paragraphs, const LineMetrics& metrics, const Rect& box,
                 const TextSettings& settings) const;
  void placeLine(const Paragraph& paragraph, const LineRange& range, float baseline, int pixelSize,
                 const StyledText& styled, size_t sourceSize, const Rect& box, const TextSettings& settings,
                 TextBlock& block);

  TextShaper shaper_;
  GlyphAtlas& atlas_;
};

}  // namespace sc
