/*
 * Lays out text by shaping each paragraph once at 1 px, then measuring and breaking it in ems, so
 * that trying another size costs only a new line break. The order is fixed: prepare shapes,
 * metricsFor merges the font heights, chooseSize picks a whole pixel size, and layout breaks,
 * truncates and aligns the lines. placeLine then turns each line into quads, fetching glyph
 * bitmaps from the shared atlas. Indices are relative to a paragraph until its offset is added to
 * reach the styled text.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Unicode.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

// Slack in pixels, so rounding error from scaling ems does not reject text that fits exactly.
constexpr float kFitTolerance = 0.01f;

// The range counts from the start of its paragraph, so it means nothing without the paragraph's
// index.
struct PlacedLine {
  size_t paragraph;
  LineRange range;
};

// Half-open ranges without their separators, at least one even for empty text. "\r\n" counts as
// one separator: "a\r\nb" gives [0,1) and [3,4). A separator at the end leaves an empty last
// range.
std::vector<std::pair<size_t, size_t>> splitParagraphs(std::u32string_view text) {
  std::vector<std::pair<size_t, size_t>> ranges;
  size_t begin = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!unicode::isLineSeparator(text[i])) continue;
    ranges.emplace_back(begin, i);
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  ranges.emplace_back(begin, text.size());
  return ranges;
}

// Every length grows linearly with size, so multiplying replaces shaping again. Glyph indices and
// clusters stay as they are.
ShapedLine scaled(ShapedLine line, float factor) {
  line.advance *= factor;
  for (ShapedRun& run : line.runs) {
    run.advance *= factor;
    for (ShapedGlyph& glyph : run.glyphs) {
      glyph.advance *= factor;
      glyph.offset *= factor;
    }
  }
  return line;
}

HorizontalAlignment physicalAlignment(HorizontalAlignment alignment, bool rightToLeft) {
  if (alignment == HorizontalAlignment::Start) return rightToLeft ? HorizontalAlignment::Right : HorizontalAlignment::Left;
  if (alignment == HorizontalAlignment::End) return rightToLeft ? HorizontalAlignment::Left : HorizontalAlignment::Right;
  return alignment;
}

// Rounded so the line starts on a whole pixel: a 33 px line centred in a box of 100 at x 0 starts
// at 34, not 33.5. A centred line wider than the box sticks out on both sides.
float lineLeft(HorizontalAlignment alignment, const Rect& box, float width) {
  switch (alignment) {
    case HorizontalAlignment::Center:
      return std::round(box.x + (box.width - width) * 0.5f);
    case HorizontalAlignment::Right:
    case HorizontalAlignment::End:
      return std::round(box.x + box.width - width);
    default:
      return std::round(box.x);
  }
}

// Top edge of the block, with y up. A block 40 high in the middle of a box from 0 to 100 spans 70
// down to 30.
float blockTop(VerticalAlignment alignment, const Rect& box, float height) {
  switch (alignment) {
    case VerticalAlignment::Middle:
      return box.y + (box.height + height) * 0.5f;
    case VerticalAlignment::Bottom:
      return box.y + height;
    default:
      return box.y + box.height;
  }
}

}  // namespace

// The per-character arrays are indexed from the paragraph's first code point, the form the line
// breaker takes them in.
struct TextLayout::Paragraph {
  size_t offset = 0;  // first code point in the styled text
  ParagraphAnalysis analysis;
  ShapedLine whole;  // the paragraph on one line at 1 px, i.e. in ems
  std::vector<float> advances;
  std::vector<uint8_t> clusterStarts;
};

TextLayout::TextLayout(const FontLibrary& fonts, GlyphAtlas& atlas) : shaper_(fonts), atlas_(atlas) {}

std::vector<TextLayout::Paragraph> TextLayout::prepare(const StyledText& styled, const TextSettings& settings) {
  std::vector<Paragraph> paragraphs;
  for (const auto& [begin, end] : splitParagraphs(styled.text)) {
    Paragraph p;
    p.offset = begin;
    const std::u32string_view text = std::u32string_view(styled.text).substr(begin, end - begin);
    const std::span<const CharStyle> styles(styled.styles.data() + begin, end - begin);
    p.analysis = shaper_.analyse(text, styles, settings.direction, settings.language);
    // Shaped once in ems: line breaking and best fit scale it instead of shaping again per size.
    p.whole = shaper_.shapeRange(p.analysis, 0, text.size(), 1.0f);
    // Runs arrive in display order, but indexing by cluster puts the widths back in reading order.
    // Glyphs sharing a cluster add up, and a cluster's later characters keep 0: if "fi" becomes
    // one glyph of 0.6 em, advances are {0.6, 0} and clusterStarts {1, 0}.
    p.advances.assign(text.size(), 0.0f);
    p.clusterStarts.assign(text.size(), 0);
    for (const ShapedRun& run : p.whole.runs) {
      for (const ShapedGlyph& glyph : run.glyphs) {
        p.advances[glyph.cluster] += glyph.advance;
        p.clusterStarts[glyph.cluster] = 1;
      }
    }
    paragraphs.push_back(std::move(p));
  }
  return paragraphs;
}

// Takes the largest of each metric over all faces used, so the whole block has one even line
// spacing even where a fallback face appears in a single line. The results are in ems.
TextLayout::LineMetrics TextLayout::metricsFor(const std::vector<Paragraph>& paragraphs, float lineSpacing) const {
  FontMetrics merged{0.0f, 0.0f, 0.0f};
  bool any = false;
  const auto include = [&](const FontFace* face) {
    if (!face) return;
    const FontMetrics& m = face->metrics();
    merged.ascender = std::max(merged.ascender, m.ascender);
    merged.descender = std::max(merged.descender, m.descender);
    merged.lineHeight = std::max(merged.lineHeight, m.lineHeight);
    any = true;
  };
  for (const Paragraph& p : paragraphs) {
    for (const ShapedRun& run : p.whole.runs) include(run.face);
  }
  // No run had a face, for example when the text is only line breaks; the primary face then sets
  // the height.
  if (!any) include(shaper_.fonts().primaryFace());
  if (!any) merged = FontMetrics{};
  // Negative spacing counts as 0, so lines never climb upward.
  return {merged.ascender, merged.descender, merged.lineHeight * std::max(lineSpacing, 0.0f)};
}

int TextLayout::chooseSize(const std::vector<Paragraph>& paragraphs, const LineMetrics& metrics, const Rect& box,
                           const TextSettings& settings) const {
  const auto toPixels = [](float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, GlyphAtlas::kLargestPixelSize); };
  if (!settings.bestFit) return toPixels(settings.fontSize);

  // Breaks the text anew for a candidate size. Instead of scaling the glyphs up, it scales the box
  // down: 200 px at size 20 is 10 ems. A width of 0 stands for no wrapping.
  const auto fitsAt = [&](int size) {
    const float maxWidth = settings.wrap && box.width > 0.0f ? box.width / static_cast<float>(size) : 0.0f;
    size_t lineCount = 0;
    float widest = 0.0f;
    for (const Paragraph& p : paragraphs) {
      const LineBreaker breaker(p.analysis.text, p.advances, p.clusterStarts);
      for (const LineRange& line : breaker.breakLines(maxWidth)) {
        widest = std::max(widest, line.width);
        ++lineCount;
      }
    }
    // Only the gaps between lines use the line advance. With ascender 0.8, descender 0.2 and
    // advance 1.2, three lines take 1.0 + 2.4 = 3.4 ems.
    const float height = metrics.ascender + metrics.descender + static_cast<float>(lineCount - 1) * metrics.advance;
    return height * size <= box.height + kFitTolerance && widest * size <= box.width + kFitTolerance;
  };

  int low = toPixels(settings.minSize);
  int high = toPixels(settings.maxSize > 0.0f ? settings.maxSize : settings.fontSize);
  if (low > high) std::swap(low, high);
  // Even the smallest size is too big; it is used anyway and layout reports the misfit. Past this
  // point low is known to fit, which the search relies on.
  if (!fitsAt(low)) return low;
  while (low < high) {
    // Rounds up so that low = middle makes progress. With low 10 and high 11, rounding down would
    // try 10 for ever.
    const int middle = (low + high + 1) / 2;
    if (fitsAt(middle))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

TextBlock TextLayout::layout(std::string_view text, const Rect& box, const TextSettings& settings) {
  TextBlock block;
  const StyledText styled = StyledText::parse(text, {settings.color, settings.bold}, settings.richText);
  // Nothing to draw: the result has no lines and an empty bounds at the box's top-left corner.
  if (styled.text.empty() || shaper_.fonts().empty()) {
    block.fontSize = static_cast<float>(std::max(1, static_cast<int>(std::lround(settings.fontSize))));
    block.bounds = {box.x, box.y + box.height, 0.0f, 0.0f};
    return block;
  }

  const std::vector<Paragraph> paragraphs = prepare(styled, settings);
  const LineMetrics metrics = metricsFor(paragraphs, settings.lineSpacing);
  const int size = chooseSize(paragraphs, metrics, box, settings);
  const auto pixels = static_cast<float>(size);
  block.fontSize = pixels;

  // Must match the width used in fitsAt, or the lines made here would differ from those the size
  // was chosen for.
  const float maxWidth = settings.wrap && box.width > 0.0f ? box.width / pixels : 0.0f;
  std::vector<PlacedLine> lines;
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    const Paragraph& p = paragraphs[i];
    const LineBreaker breaker(p.analysis.text, p.advances, p.clusterStarts);
    for (const LineRange& range : breaker.breakLines(maxWidth)) lines.push_back({i, range});
  }

  const auto heightOf = [&](size_t count) {
    return count == 0 ? 0.0f
                      : (metrics.ascender + metrics.descender + static_cast<float>(count - 1) * metrics.advance) * pixels;
  };
  if (settings.overflow == VerticalOverflow::Truncate) {
    // Drops lines from the end until the rest fits. A box lower than a single line keeps none.
    size_t keep = lines.size();
    while (keep > 0 && heightOf(keep) > box.height + kFitTolerance) --keep;
    if (keep < lines.size()) block.fits = false;
    lines.resize(keep);
  }

  // Measured after truncation, so vertical alignment places only the lines that remain.
  const float height = heightOf(lines.size());
  const float top = blockTop(settings.vertical, box, height);
  for (size_t k = 0; k < lines.size(); ++k) {
    // Each baseline is rounded from the exact top, so errors do not build up. With top 100,
    // ascender 16 and advance 19.2, the baselines are 84, 65 and 46.
    const float baseline = std::round(top - (metrics.ascender + static_cast<float>(k) * metrics.advance) * pixels);
    placeLine(paragraphs[lines[k].paragraph], lines[k].range, baseline, size, styled, text.size(), box, settings, block);
  }

  float left = box.x, right = box.x, widest = 0.0f;
  for (const TextLine& line : block.lines) {
    // Starts from the first line rather than the box edge, which would otherwise stretch the
    // bounds of centred or right-aligned text.
    if (&line == &block.lines.front()) left = right = line.left;
    left = std::min(left, line.left);
    right = std::max(right, line.left + line.width);
    widest = std::max(widest, line.width);
  }
  block.size = {widest, height};
  block.bounds = {left, top - height, right - left, height};
  // Only ever clears the flag, so a misfit recorded by truncation stands.
  if (height > box.height + kFitTolerance || widest > box.width + kFitTolerance) block.fits = false;
  return block;
}

void TextLayout::placeLine(const Paragraph& paragraph, const LineRange& range, float baseline, int pixelSize,
                           const StyledText& styled, size_t sourceSize, const Rect& box, const TextSettings& settings,
                           TextBlock& block) {
  const auto pixels = static_cast<float>(pixelSize);
  // An unbroken paragraph reuses its em shaping. Part of one is shaped again, because letter
  // joining and the direction of trailing spaces depend on where the line ends.
  const bool whole = range.begin == 0 && range.end == paragraph.analysis.text.size();
  const ShapedLine shaped = whole ? scaled(paragraph.whole, pixels)
                                  : shaper_.shapeRange(paragraph.analysis, range.begin, range.end, pixels);
  const bool rightToLeft = paragraph.analysis.rightToLeft();
  const float left = lineLeft(physicalAlignment(settings.horizontal, rightToLeft), box, shaped.advance);
  // An index one past the last character has no offset of its own and maps to the end of the
  // source.
  const auto sourceAt = [&](size_t index) {
    const size_t at = paragraph.offset + index;
    return at < styled.sourceOffsets.size() ? styled.sourceOffsets[at] : static_cast<uint32_t>(sourceSize);
  };
  block.lines.push_back({sourceAt(range.begin), sourceAt(range.end), baseline, left, shaped.advance, rightToLeft});

  const float pageSize = static_cast<float>(atlas_.pageSize());
  // The pen keeps its fraction and only each glyph's drawn position is rounded, so spacing errors
  // do not add up along the line.
  float pen = left;
  for (const ShapedRun& run : shaped.runs) {
    for (const ShapedGlyph& glyph : run.glyphs) {
      const AtlasGlyph placed = atlas_.glyph(*glyph.face, glyph.glyphIndex, pixelSize);
      // Glyphs without a bitmap, such as spaces, make no quad but still move the pen below.
      if (!placed.empty()) {
        TextQuad quad;
        const float x = std::round(pen + glyph.offset.x) + static_cast<float>(placed.left);
        const float y = baseline + std::round(glyph.offset.y) + static_cast<float>(placed.top);
        const auto w = static_cast<float>(placed.width), h = static_cast<float>(placed.height);
        // placed.top leads to the bitmap's upper edge, while the rectangle starts at its lower
        // one.
        quad.screen = {x, y - h, w, h};
        quad.uvTopLeft = {static_cast<float>(placed.x) / pageSize, static_cast<float>(placed.y) / pageSize};
        quad.uvBottomRight = {(static_cast<float>(placed.x) + w) / pageSize, (static_cast<float>(placed.y) + h) / pageSize};
        // The first character of the cluster decides, so a ligature across a colour change has one
        // colour.
        quad.color = styled.styles[paragraph.offset + glyph.cluster].color;
        quad.page = static_cast<uint32_t>(placed.page);
        quad.sourceIndex = sourceAt(glyph.cluster);
        block.quads.push_back(quad);
      }
      pen += glyph.advance;
    }
  }
}

}  // namespace sc
