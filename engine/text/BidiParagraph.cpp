/*
 * Gives each code point of a paragraph an embedding level, and puts runs of levels into screen
 * order. The constructor classifies the code points, lets five passes rewrite the same class
 * vector in place, then maps each final class to a level. The order of the passes matters: each
 * one relies on classes that an earlier pass has settled and that a later one erases. visualOrder
 * needs no paragraph object; it takes one level per run, not per code point.
 */
#include "engine/text/BidiParagraph.h"

#include "engine/text/Unicode.h"

#include <algorithm>

namespace sc {

namespace {

using unicode::BidiClass;

bool isStrong(BidiClass c) {
  return c == BidiClass::LeftToRight || c == BidiClass::RightToLeft || c == BidiClass::ArabicLetter;
}

bool isNumber(BidiClass c) { return c == BidiClass::EuropeanNumber || c == BidiClass::ArabicNumber; }

bool isNeutral(BidiClass c) {
  return c == BidiClass::Whitespace || c == BidiClass::OtherNeutral || c == BidiClass::Ignored ||
         c == BidiClass::NumberSeparator || c == BidiClass::NumberTerminator;
}

// Marks and invisible controls follow the character they sit on.
void inheritFromPrevious(std::vector<BidiClass>& classes, BidiClass start) {
  // Seeding with the paragraph direction gives a mark at index 0 something to inherit. Because
  // previous takes the replaced class, a chain of marks all ends up with the class of the
  // character before the chain.
  BidiClass previous = start;
  for (BidiClass& c : classes) {
    if (c == BidiClass::NonSpacingMark || c == BidiClass::Ignored) c = previous;
    previous = c;
  }
}

// Digits after Arabic letters are Arabic numbers; Arabic letters then count as plain right-to-left.
void resolveArabicContext(std::vector<BidiClass>& classes, BidiClass start) {
  BidiClass lastStrong = start;
  for (BidiClass& c : classes) {
    if (isStrong(c)) lastStrong = c;
    if (c == BidiClass::EuropeanNumber && lastStrong == BidiClass::ArabicLetter) c = BidiClass::ArabicNumber;
  }
  // Has to wait until the loop is done: the loop tells Arabic letters from other right-to-left
  // letters, and only the Arabic ones change the digits after them.
  std::replace(classes.begin(), classes.end(), BidiClass::ArabicLetter, BidiClass::RightToLeft);
}

// "1.5" and "1,000" stay one number; "50%" and "$5" keep their sign with the number.
void resolveNumberPunctuation(std::vector<BidiClass>& classes) {
  const size_t n = classes.size();
  // The bound is written as i + 1 < n because n - 1 would wrap around for an empty paragraph.
  for (size_t i = 1; i + 1 < n; ++i) {
    // Both neighbours must be numbers of the same class. In "1,,0" each comma has another comma on
    // one side, so neither joins the digits.
    if (classes[i] == BidiClass::NumberSeparator && isNumber(classes[i - 1]) && classes[i + 1] == classes[i - 1])
      classes[i] = classes[i - 1];
  }
  for (size_t i = 0; i < n;) {
    if (classes[i] != BidiClass::NumberTerminator) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < n && classes[end] == BidiClass::NumberTerminator) ++end;
    // A whole run of terminators is judged at once, so both signs in "$$5" become part of the
    // number. Arabic numbers do not attract them; there the signs end up neutral.
    const bool touchesNumber = (i > 0 && classes[i - 1] == BidiClass::EuropeanNumber) ||
                               (end < n && classes[end] == BidiClass::EuropeanNumber);
    if (touchesNumber) std::fill(classes.begin() + i, classes.begin() + end, BidiClass::EuropeanNumber);
    i = end;
  }
  for (BidiClass& c : classes) {
    if (c == BidiClass::NumberSeparator || c == BidiClass::NumberTerminator) c = BidiClass::OtherNeutral;
  }
}

// European digits in left-to-right context are plain left-to-right text.
void resolveLatinNumbers(std::vector<BidiClass>& classes, BidiClass start) {
  // Runs after the punctuation pass, which looks for European digits beside a sign. In "abc 50%"
  // the percent sign first becomes a European number, and then all three characters turn
  // left-to-right here.
  BidiClass lastStrong = start;
  for (BidiClass& c : classes) {
    if (isStrong(c)) lastStrong = c;
    if (c == BidiClass::EuropeanNumber && lastStrong == BidiClass::LeftToRight) c = BidiClass::LeftToRight;
  }
}

// European digits that still have their class at this point follow right-to-left text or open a
// right-to-left paragraph, so neutrals beside a number treat it as right-to-left.
BidiClass directionForNeutrals(BidiClass c) { return isNumber(c) ? BidiClass::RightToLeft : c; }

// Neutrals between two runs of the same direction take it; otherwise the paragraph's.
void resolveNeutrals(std::vector<BidiClass>& classes, BidiClass base) {
  const size_t n = classes.size();
  for (size_t i = 0; i < n;) {
    if (!isNeutral(classes[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < n && isNeutral(classes[end])) ++end;
    // The paragraph's edges count as its base direction. In a left-to-right paragraph, a space
    // between two Hebrew words becomes right-to-left, while a space between a Latin and a Hebrew
    // word stays left-to-right.
    const BidiClass before = i == 0 ? base : directionForNeutrals(classes[i - 1]);
    const BidiClass after = end == n ? base : directionForNeutrals(classes[end]);
    const BidiClass resolved = before == after ? before : base;
    std::fill(classes.begin() + i, classes.begin() + end, resolved);
    i = end;
  }
}

// Levels stay within 0 to 2. Latin text gets 0 in a left-to-right paragraph but 2 in a
// right-to-left one, where it has to sit above the base level 1 and still be even.
uint8_t levelFor(BidiClass c, uint8_t base) {
  if (base == 0) {
    if (c == BidiClass::RightToLeft) return 1;
    if (isNumber(c)) return 2;
    return 0;
  }
  return c == BidiClass::RightToLeft ? 1 : 2;
}

}  // namespace

bool BidiParagraph::startsRightToLeft(std::u32string_view text) {
  for (char32_t c : text) {
    const BidiClass cls = unicode::bidiClass(c);
    // Digits, spaces and punctuation are passed over, so "123" followed by a Hebrew word counts as
    // right-to-left.
    if (isStrong(cls)) return unicode::isStrongRightToLeft(cls);
  }
  return false;
}

BidiParagraph::BidiParagraph(std::u32string_view text, TextDirection direction) {
  // The text is scanned only for Auto; an explicit direction wins even when the first strong
  // character disagrees.
  const bool rtl = direction == TextDirection::Auto ? startsRightToLeft(text) : direction == TextDirection::RightToLeft;
  baseLevel_ = rtl ? 1 : 0;
  const BidiClass base = rtl ? BidiClass::RightToLeft : BidiClass::LeftToRight;

  std::vector<BidiClass> classes(text.size());
  std::transform(text.begin(), text.end(), classes.begin(), unicode::bidiClass);
  inheritFromPrevious(classes, base);
  resolveArabicContext(classes, base);
  resolveNumberPunctuation(classes);
  resolveLatinNumbers(classes, base);
  resolveNeutrals(classes, base);

  levels_.resize(text.size());
  std::transform(classes.begin(), classes.end(), levels_.begin(), [&](BidiClass c) { return levelFor(c, baseLevel_); });
}

std::vector<size_t> BidiParagraph::visualOrder(std::span<const uint8_t> runLevels) {
  std::vector<size_t> order(runLevels.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (runLevels.empty()) return order;

  const uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
  // 255 stands for "no odd level seen". The levels computed above never exceed 2, so they cannot
  // collide with it. Without an odd level nothing is reversed and logical order is screen order.
  uint8_t lowestOdd = 255;
  for (uint8_t level : runLevels) {
    if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
  }
  if (lowestOdd == 255) return order;

  // Reverse every stretch at or above each level, from the highest level down to the lowest odd one.
  for (int level = highest; level >= lowestOdd; --level) {
    // Levels are read through order because earlier rounds have already moved runs. For levels {1,
    // 2, 2, 1}, level 2 gives 0 2 1 3 and level 1 then gives 3 1 2 0: the two inner runs are
    // reversed twice and so read left to right again.
    for (size_t i = 0; i < order.size();) {
      if (runLevels[order[i]] < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < order.size() && runLevels[order[end]] >= level) ++end;
      std::reverse(order.begin() + i, order.begin() + end);
      i = end;
    }
  }
  return order;
}

}  // namespace sc
