#pragma once
// The few character properties that shaping, bidi and line breaking need. Scripts and general
// categories come from HarfBuzz's Unicode tables; bidi classes and break rules are derived from
// them with small tables for the characters where that derivation is wrong.

#include <hb.h>

#include <cstdint>

namespace sc::unicode {

enum class BidiClass : uint8_t {
  LeftToRight,
  RightToLeft,
  ArabicLetter,
  EuropeanNumber,
  ArabicNumber,
  NumberSeparator,   // between digits, e.g. "1.5", "1,000", "10-20"
  NumberTerminator,  // next to digits, e.g. "50%", "$5", "30°"
  NonSpacingMark,    // takes the class of the character before it
  Ignored,           // controls and joiners that take no part in the ordering
  Whitespace,
  OtherNeutral,
};

hb_script_t script(char32_t c);
hb_unicode_general_category_t category(char32_t c);

bool isMark(char32_t c);
// Invisible format characters (joiners, bidi marks, variation selectors) that belong to their
// neighbours rather than to a font of their own.
bool isDefaultIgnorable(char32_t c);
// White space a line may break after; no-break spaces are not in it.
bool isBreakableSpace(char32_t c);
bool isLineSeparator(char32_t c);

BidiClass bidiClass(char32_t c);
bool isStrongRightToLeft(BidiClass c);

// Ideographs, kana and hangul: a line may break between any two of them.
bool breaksBetweenCharacters(char32_t c);
// Closing punctuation, small kana, Thai following vowels: never start a line.
bool forbidsBreakBefore(char32_t c);
// Opening punctuation, Thai leading vowels: never end a line.
bool forbidsBreakAfter(char32_t c);

}  // namespace sc::unicode
