/*
 * Shapes paragraphs with HarfBuzz in two stages. analyse works out a face, script and bidi level
 * for each code point, independent of size; shapeRange then cuts any part of that into uniform
 * runs, shapes each and puts them in display order. shape wraps both for a single UTF-8 line and
 * converts indices to byte offsets at the end. All runs go through one reused buffer, so calls
 * that shape on the same object must not overlap.
 */
#include "engine/text/TextShaper.h"

#include "engine/text/BidiParagraph.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace sc {

namespace {

bool isRealScript(hb_script_t script) {
  return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN &&
         script != HB_SCRIPT_INVALID;
}

// Replaces one for one, so indices still match the caller's styles and byte offsets. U+200B is the
// zero width space, which keeps control characters from showing as missing-glyph boxes.
char32_t drawable(char32_t c) {
  if (c == '\t') return ' ';
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0x200B;
  return c;
}

// Shared characters (spaces, digits, punctuation, marks) belong to the script around them.
std::vector<hb_script_t> resolveScripts(std::u32string_view text) {
  std::vector<hb_script_t> scripts(text.size());
  std::transform(text.begin(), text.end(), scripts.begin(), unicode::script);
  const auto firstReal = std::find_if(scripts.begin(), scripts.end(), isRealScript);
  // Shared characters at the start have nothing before them and take the first real script
  // instead; text with none at all counts as Latin. In "1 я, b" the digit, spaces and comma all
  // become Cyrillic.
  hb_script_t current = firstReal == scripts.end() ? HB_SCRIPT_LATIN : *firstReal;
  for (hb_script_t& script : scripts) {
    if (isRealScript(script))
      current = script;
    else
      script = current;
  }
  return scripts;
}

// Ignorable characters are included so that an invisible one among the final spaces does not end
// the scan early.
bool isTrailingSpace(char32_t c) { return unicode::isBreakableSpace(c) || unicode::isDefaultIgnorable(c); }

}  // namespace

TextShaper::TextShaper(const FontLibrary& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() { hb_buffer_destroy(buffer_); }

ParagraphAnalysis TextShaper::analyse(std::u32string_view text, std::span<const CharStyle> styles,
                                      TextDirection direction, std::string_view language) const {
  ParagraphAnalysis out;
  out.text.resize(text.size());
  std::transform(text.begin(), text.end(), out.text.begin(), drawable);

  const BidiParagraph bidi(out.text, direction);
  out.levels = bidi.levels();
  out.baseLevel = bidi.baseLevel();
  out.scripts = resolveScripts(out.text);
  // With no language given, HarfBuzz's default comes from the process locale.
  out.language = language.empty() ? hb_language_get_default()
                                  : hb_language_from_string(language.data(), static_cast<int>(language.size()));

  out.faces.resize(text.size());
  const FontFace* previous = nullptr;
  for (size_t i = 0; i < out.text.size(); ++i) {
    const bool bold = i < styles.size() && styles[i].bold;
    // Each choice is given the face of the character before it, so the loop has to run in reading
    // order.
    previous = out.faces[i] = fonts_.faceFor(out.text[i], bold, previous);
  }
  return out;
}

ShapedLine TextShaper::shapeRange(const ParagraphAnalysis& paragraph, size_t begin, size_t end, float pixelSize) {
  ShapedLine line;
  line.rightToLeft = paragraph.rightToLeft();
  end = std::min(end, paragraph.text.size());
  if (begin >= end) return line;

  // A copy, because the change below holds for this line only; the same paragraph may be shaped
  // again with other line ends.
  std::vector<uint8_t> levels(paragraph.levels.begin() + begin, paragraph.levels.begin() + end);
  // In a right-to-left paragraph, a space after a final English word drops to level 1 and so lands
  // at the line's left end instead of beside the word's last letter.
  for (size_t i = end; i > begin && isTrailingSpace(paragraph.text[i - 1]); --i) levels[i - 1 - begin] = paragraph.baseLevel;

  std::vector<ShapedRun> logical;
  for (size_t runBegin = begin; runBegin < end;) {
    size_t runEnd = runBegin + 1;
    const uint8_t level = levels[runBegin - begin];
    // Colour does not split a run, only face, script and level do.
    while (runEnd < end && paragraph.faces[runEnd] == paragraph.faces[runBegin] &&
           paragraph.scripts[runEnd] == paragraph.scripts[runBegin] && levels[runEnd - begin] == level)
      ++runEnd;
    // Characters for which no face was found produce no run and take no width.
    if (paragraph.faces[runBegin]) logical.push_back(shapeRun(paragraph, {begin, end, runBegin, runEnd, level}, pixelSize));
    runBegin = runEnd;
  }

  std::vector<uint8_t> runLevels(logical.size());
  std::transform(logical.begin(), logical.end(), runLevels.begin(), [](const ShapedRun& r) { return r.level; });
  // For levels {1, 2, 1} the order is 2, 1, 0. Each index comes up once, so its run can be moved
  // out.
  for (size_t index : BidiParagraph::visualOrder(runLevels)) {
    line.advance += logical[index].advance;
    line.runs.push_back(std::move(logical[index]));
  }
  return line;
}

ShapedRun TextShaper::shapeRun(const ParagraphAnalysis& paragraph, const RunSpan& span, float pixelSize) {
  ShapedRun run;
  run.face = paragraph.faces[span.begin];
  run.begin = static_cast<uint32_t>(span.begin);
  run.end = static_cast<uint32_t>(span.end);
  run.level = span.level;

  // The whole line goes in as context so letters join across a change of face or colour, but not
  // across the line's ends.
  hb_buffer_clear_contents(buffer_);
  const auto* line = reinterpret_cast<const uint32_t*>(paragraph.text.data()) + span.lineBegin;
  // The offset and length pick out the run; the rest of the line is only context and yields no
  // glyphs.
  hb_buffer_add_utf32(buffer_, line, static_cast<int>(span.lineEnd - span.lineBegin),
                      static_cast<unsigned>(span.begin - span.lineBegin), static_cast<int>(span.end - span.begin));
  hb_buffer_set_direction(buffer_, run.rightToLeft() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, paragraph.scripts[span.begin]);
  hb_buffer_set_language(buffer_, paragraph.language);
  unsigned flags = HB_BUFFER_FLAG_DEFAULT;
  // These flags mark the ends of the paragraph, not of the line, so a wrapped line in the middle
  // gets neither.
  if (span.begin == 0) flags |= HB_BUFFER_FLAG_BOT;
  if (span.end == paragraph.text.size()) flags |= HB_BUFFER_FLAG_EOT;
  hb_buffer_set_flags(buffer_, static_cast<hb_buffer_flags_t>(flags));
  hb_shape(run.face->shapingFont(), buffer_, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
  // Font units to pixels: at 2048 units per em and 16 px, an advance of 1024 becomes 8. A
  // pixelSize of 1 gives ems.
  const float scale = pixelSize / run.face->unitsPerEm();
  run.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    ShapedGlyph glyph;
    glyph.face = run.face;
    // After shaping, this field holds a glyph index, no longer a character.
    glyph.glyphIndex = infos[i].codepoint;
    // HarfBuzz counts clusters from the start of the array it was given, which is the line. In a
    // line starting at 10, cluster 4 is character 14 of the paragraph.
    glyph.cluster = infos[i].cluster + static_cast<uint32_t>(span.lineBegin);
    glyph.advance = static_cast<float>(positions[i].x_advance) * scale;
    glyph.offset = {static_cast<float>(positions[i].x_offset) * scale, static_cast<float>(positions[i].y_offset) * scale};
    run.advance += glyph.advance;
    run.glyphs.push_back(glyph);
  }
  return run;
}

ShapedLine TextShaper::shape(std::string_view utf8Text, float pixelSize, const ShapeOptions& options) {
  const utf8::Decoded decoded = utf8::decode(utf8Text);
  CharStyle style;
  style.bold = options.bold;
  const std::vector<CharStyle> styles(decoded.text.size(), style);
  const ParagraphAnalysis paragraph = analyse(decoded.text, styles, options.direction, options.language);
  ShapedLine line = shapeRange(paragraph, 0, paragraph.text.size(), pixelSize);

  // A run's end can be one past the last character, which maps to the length of the UTF-8 text.
  const auto toByte = [&](uint32_t index) {
    return index < decoded.byteOffsets.size() ? decoded.byteOffsets[index] : static_cast<uint32_t>(utf8Text.size());
  };
  for (ShapedRun& run : line.runs) {
    run.begin = toByte(run.begin);
    run.end = toByte(run.end);
    for (ShapedGlyph& glyph : run.glyphs) glyph.cluster = toByte(glyph.cluster);
  }
  return line;
}

}  // namespace sc
