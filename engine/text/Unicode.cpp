/*
 * Classifies single characters by combining HarfBuzz's script and category lookups with small
 * hand-kept tables. Range tables are scanned by inRanges, while the lists of single characters are
 * copied into a CharacterSet on first use and binary searched after that. bidiClass is the part
 * with the most logic: it runs through a chain of tests and the first hit decides, so characters
 * that sit in several tables depend on the order of those tests. The only state is in
 * function-local statics, which C++ initialises once even when several threads arrive together.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace sc::unicode {

namespace {

struct Range {
  char32_t first, last;
};

// Both ends of a range are inclusive. The scan is linear and does not rely on order, which
// kIgnorable needs: its last entry, 0x115F, comes after 0xE0000.
template <size_t N>
bool inRanges(const std::array<Range, N>& ranges, char32_t c) {
  return std::any_of(ranges.begin(), ranges.end(), [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// Sets asked about for every character of every line: searched sorted.
class CharacterSet {
 public:
  // Sorts its own copy because binary_search gives wrong answers on unsorted data. The tables may
  // therefore list characters in whatever order reads best, and a duplicate does no harm.
  explicit CharacterSet(std::u32string_view members) : sorted_(members) { std::sort(sorted_.begin(), sorted_.end()); }
  bool contains(char32_t c) const { return std::binary_search(sorted_.begin(), sorted_.end(), c); }

 private:
  std::u32string sorted_;
};

hb_unicode_funcs_t* funcs() {
  static hb_unicode_funcs_t* const defaults = hb_unicode_funcs_get_default();
  return defaults;
}

constexpr std::array<Range, 13> kIgnorable{{
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x180B, 0x180F}, {0x200B, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0x115F, 0x1160},
}};

// Membership alone does not settle a break. The ideographic comma 0x3001 lies in the range
// starting at 0x3000 and is also in kNoBreakBefore, so line breaking has to ask forbidsBreakBefore
// and forbidsBreakAfter too.
constexpr std::array<Range, 19> kBreakBetween{{
    {0x1100, 0x11FF}, {0x2E80, 0x2FFF}, {0x3000, 0x303F}, {0x3040, 0x309F}, {0x30A0, 0x30FF},
    {0x3100, 0x312F}, {0x3130, 0x318F}, {0x3190, 0x31BF}, {0x31C0, 0x31FF}, {0x3200, 0x33FF},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA960, 0xA97F}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}, {0x1F200, 0x1F2FF}, {0x20000, 0x3FFFF},
}};

constexpr std::u32string_view kNoBreakBefore =
    U"!%),.:;?]}\u00A2\u00B0\u2019\u201D\u2030\u2032\u2033\u2103\u2026\u203C\u2047\u2048\u2049"
    U"\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\u301C\u301E\u303B"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
    U"\u309B\u309C\u309D\u309E\u30A0\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE"
    U"\u30F5\u30F6\u30FB\u30FC\u30FD\u30FE\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D"
    U"\uFF5D\uFF61\uFF63\uFF64\uFF65\uFF70"
    U"\u0E30\u0E32\u0E33\u0E45\u0E46";

constexpr std::u32string_view kNoBreakAfter =
    U"([{\u00A3\u00A5\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D"
    U"\uFF08\uFF3B\uFF5B\uFF62\u0E40\u0E41\u0E42\u0E43\u0E44";

// The no-break spaces 0x00A0 and 0x202F are space separators by category. bidiClass has to test
// this set before it looks at the category, or they would come out as Whitespace and no longer
// join the digits around them.
constexpr std::u32string_view kNumberSeparators =
    U"+-\u2212\uFB29\uFE62\uFE63\uFF0B\uFF0D,.:/\u00A0\u060C\u202F\u2044\uFE50\uFE52\uFE55\uFF0C\uFF0E\uFF1A\uFF0F";

// A sign such as '$' needs no entry here, because bidiClass accepts the whole currency category
// next to this set.
constexpr std::u32string_view kNumberTerminators =
    U"#%\u00B0\u00B1\u2030\u2031\u2032\u2033\u2034\u2052\u066A\u2213\uFF03\uFF04\uFF05";

// The extended Arabic-Indic digits from 0x06F0 count as European, as they do in the Unicode bidi
// algorithm; those from 0x0660 are left to isArabicDigit. Superscript 1, 2 and 3 are listed singly
// because they lie outside the superscript block.
bool isEuropeanDigit(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 0x06F0 && c <= 0x06F9) || (c >= 0xFF10 && c <= 0xFF19) ||
         (c >= 0x2070 && c <= 0x2079) || (c >= 0x2080 && c <= 0x2089) || c == 0x00B2 || c == 0x00B3 ||
         c == 0x00B9;
}

// 0x066B and 0x066C are the Arabic decimal and thousands separators. Giving them the class of the
// digits keeps a number written with them in one piece.
bool isArabicDigit(char32_t c) { return (c >= 0x0660 && c <= 0x0669) || c == 0x066B || c == 0x066C; }

// Accepts more than letters, since bidiClass uses it to find what is strongly left-to-right. The
// Devanagari digit 0x0966, for example, misses both digit tests and gets its direction through
// DECIMAL_NUMBER here.
bool isLetter(hb_unicode_general_category_t category) {
  switch (category) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
      return true;
    default:
      return false;
  }
}

// LeftToRight here only means that the script is not one of the right-to-left ones listed. Common
// punctuation gets it too, so the caller still has to check the category before treating the
// character as strong.
BidiClass scriptDirection(hb_script_t s) {
  switch (s) {
    case HB_SCRIPT_ARABIC:
    case HB_SCRIPT_SYRIAC:
    case HB_SCRIPT_THAANA:
      return BidiClass::ArabicLetter;
    case HB_SCRIPT_HEBREW:
    case HB_SCRIPT_NKO:
    case HB_SCRIPT_SAMARITAN:
    case HB_SCRIPT_MANDAIC:
      return BidiClass::RightToLeft;
    default:
      return BidiClass::LeftToRight;
  }
}

}  // namespace

hb_script_t script(char32_t c) { return hb_unicode_script(funcs(), c); }

hb_unicode_general_category_t category(char32_t c) { return hb_unicode_general_category(funcs(), c); }

bool isMark(char32_t c) {
  switch (category(c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

bool isDefaultIgnorable(char32_t c) { return inRanges(kIgnorable, c); }

// Leaves out the figure space 0x2007 along with the no-break spaces 0x00A0 and 0x202F. The zero
// width space 0x200B is included although it is also default ignorable, as it exists to mark a
// possible break.
bool isBreakableSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x2006) || (c >= 0x2008 && c <= 0x200B) ||
         c == 0x205F || c == 0x3000;
}

// Tests one character at a time, so a CR LF pair matches twice and a caller that wants one line
// end must join them itself.
bool isLineSeparator(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c == 0x0085; }

BidiClass bidiClass(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return BidiClass::LeftToRight;
  // These three marks also lie inside kIgnorable ranges. They must be answered before
  // isDefaultIgnorable is asked, or they would be Ignored and lose their effect on direction.
  if (c == 0x200E) return BidiClass::LeftToRight;
  if (c == 0x200F) return BidiClass::RightToLeft;
  if (c == 0x061C) return BidiClass::ArabicLetter;
  if (isEuropeanDigit(c)) return BidiClass::EuropeanNumber;
  if (isArabicDigit(c)) return BidiClass::ArabicNumber;
  static const CharacterSet separators(kNumberSeparators);
  if (separators.contains(c)) return BidiClass::NumberSeparator;
  // 0x200B allows a break but has no width, so it is kept out of Whitespace and falls to the next
  // test, which makes it Ignored.
  if (isBreakableSpace(c) && c != 0x200B) return BidiClass::Whitespace;
  // Comes before the category tests because variation selectors such as 0xFE0F are non-spacing
  // marks by category and would otherwise be classed as NonSpacingMark.
  if (isDefaultIgnorable(c)) return BidiClass::Ignored;

  const auto cat = category(c);
  static const CharacterSet terminators(kNumberTerminators);
  if (cat == HB_UNICODE_GENERAL_CATEGORY_CURRENCY_SYMBOL || terminators.contains(c)) return BidiClass::NumberTerminator;
  // Has to precede the script test: the Hebrew point 0x05B0 belongs to the Hebrew script and would
  // become strong RightToLeft instead of following its base letter.
  if (cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK)
    return BidiClass::NonSpacingMark;
  if (cat == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR) return BidiClass::Whitespace;
  // Hebrew and Arabic punctuation of their own script (maqaf, geresh, ...) is strong as well.
  const BidiClass fromScript = scriptDirection(script(c));
  if (fromScript != BidiClass::LeftToRight) return fromScript;
  // What is left has no right-to-left script. 'é' is a letter and becomes LeftToRight, while '!'
  // and '\n' end up as OtherNeutral.
  return isLetter(cat) ? BidiClass::LeftToRight : BidiClass::OtherNeutral;
}

bool isStrongRightToLeft(BidiClass c) { return c == BidiClass::RightToLeft || c == BidiClass::ArabicLetter; }

bool breaksBetweenCharacters(char32_t c) { return inRanges(kBreakBetween, c); }

bool forbidsBreakBefore(char32_t c) {
  static const CharacterSet set(kNoBreakBefore);
  return set.contains(c);
}

bool forbidsBreakAfter(char32_t c) {
  static const CharacterSet set(kNoBreakAfter);
  return set.contains(c);
}

}  // namespace sc::unicode
