/*
 * Splits a paragraph into lines that fit a width. The constructor marks once where a break is
 * allowed; breakLines then fills each line greedily, turns to fitClusters when a line has no
 * allowed break, and lets makeLine trim and measure the result. Text, advances and cluster starts
 * are held as views, so the caller must keep them alive, with one advance per code point.
 */
#include "engine/text/LineBreaker.h"

#include "engine/text/Unicode.h"

namespace sc {

namespace {

// Floating-point sums of advances must not push a line that exactly fits onto the next one.
constexpr float kWidthTolerance = 1e-4f;

bool isHyphen(char32_t c) { return c == '-' || c == 0x2010; }

bool isWordCharacter(char32_t c) {
  const auto category = unicode::category(c);
  return category == HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER ||
         category == HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER ||
         category == HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER;
}

bool breakOpportunity(std::u32string_view text, size_t i) {
  const char32_t previous = text[i - 1];
  const char32_t current = text[i];
  // No break comes before a space, so a row of spaces stays with the word in front of it. This and
  // the punctuation test come first because they also overrule the break after a space.
  if (unicode::isBreakableSpace(current)) return false;
  if (unicode::forbidsBreakBefore(current) || unicode::forbidsBreakAfter(previous)) return false;
  if (unicode::isBreakableSpace(previous)) return true;
  if (unicode::isMark(current) || unicode::isDefaultIgnorable(current)) return false;
  if (unicode::breaksBetweenCharacters(previous) || unicode::breaksBetweenCharacters(current)) return true;
  // Letters are needed on both sides: "well-known" may break after the hyphen, "3-4" and "-x" may
  // not.
  return isHyphen(previous) && i >= 2 && isWordCharacter(text[i - 2]) && isWordCharacter(current);
}

}  // namespace

LineBreaker::LineBreaker(std::u32string_view text, std::span<const float> advances,
                         std::span<const uint8_t> clusterStarts)
    : text_(text), advances_(advances), clusterStarts_(clusterStarts), breakBefore_(text.size(), 0) {
  for (size_t i = 1; i < text.size(); ++i) breakBefore_[i] = breakOpportunity(text, i) ? 1 : 0;
}

LineRange LineBreaker::makeLine(size_t begin, size_t end) const {
  while (end > begin && unicode::isBreakableSpace(text_[end - 1])) --end;
  // For a line of nothing but spaces, begin equals end and the width is 0.
  LineRange line{begin, end, 0.0f};
  for (size_t i = begin; i < end; ++i) line.width += advances_[i];
  return line;
}

// Where to cut a word that does not fit even on a line of its own: after as many whole clusters as
// fit, and after at least one.
size_t LineBreaker::fitClusters(size_t lineBegin, size_t overflowAt) const {
  // Everything before overflowAt fits, so the first acceptable cluster start found going backwards
  // gives the longest line.
  for (size_t i = overflowAt; i > lineBegin; --i) {
    const bool clusterStart = i < clusterStarts_.size() && clusterStarts_[i] != 0;
    if (clusterStart && !unicode::forbidsBreakBefore(text_[i]) && !unicode::forbidsBreakAfter(text_[i - 1])) return i;
  }
  // Nothing shorter can be cut, so the line runs on to the next cluster start and may exceed the
  // width. Punctuation rules are ignored here. The result is always past lineBegin, which keeps
  // breakLines moving forward.
  for (size_t i = overflowAt + 1; i < text_.size(); ++i) {
    if (clusterStarts_[i] != 0) return i;
  }
  return text_.size();
}

std::vector<LineRange> LineBreaker::breakLines(float maxWidth) const {
  std::vector<LineRange> lines;
  const size_t n = text_.size();
  if (n == 0 || maxWidth <= 0.0f) {
    // Empty text still yields one line, with zero width.
    lines.push_back(makeLine(0, n));
    return lines;
  }
  const float limit = maxWidth + kWidthTolerance;
  size_t lineBegin = 0;
  while (lineBegin < n) {
    size_t lineEnd = n;
    size_t lastBreak = 0;
    float width = 0.0f;
    for (size_t i = lineBegin; i < n; ++i) {
      if (i > lineBegin && breakBefore_[i]) lastBreak = i;
      // Spaces may hang over the edge. With advances of 4 and a width of 10, "ab cd" reaches 12 at
      // the space without breaking; "c" then overflows, and the break just noted before it leaves
      // "ab" with width 8.
      const bool overflows = !unicode::isBreakableSpace(text_[i]) && width + advances_[i] > limit;
      if (overflows && i > lineBegin) {
        lineEnd = lastBreak > lineBegin ? lastBreak : fitClusters(lineBegin, i);
        break;
      }
      width += advances_[i];
    }
    lines.push_back(makeLine(lineBegin, lineEnd));
    // Continues from the untrimmed end, so spaces cut off by makeLine do not reappear on the next
    // line.
    lineBegin = lineEnd;
  }
  return lines;
}

}  // namespace sc
