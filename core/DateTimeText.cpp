/*
 * Writes and reads moments as text through a small cursor parser: the helpers take a position by
 * reference, step over what they accept and return false on a mismatch. Parse reads the date, then
 * a time if text is left, and succeeds only when the whole trimmed text is used up. Format clamps
 * before it splits the moment, so what it writes can be parsed back.
 */
#include "core/DateTimeText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Brindle::Data {

namespace {

using namespace std::chrono;

constexpr year_month_day kEarliestDay{year{1}, January, day{1}};
constexpr year_month_day kLatestDay{year{9999}, December, day{31}};

// Reads digits at text[pos...]: between minDigits and maxDigits of them.
bool readNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& out) {
  int digits = 0;
  int value = 0;
  // Stops at maxDigits even when more digits follow, which leaves the surplus for the next check:
  // in "123/" a month reads 12, then the expected slash meets the 3 and the parse fails.
  while (pos < text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  out = value;
  return digits >= minDigits;
}

bool readChar(std::string_view text, std::size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

std::string_view trimmed(std::string_view text) {
  auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

bool readTimeOfDay(std::string_view text, std::size_t& pos, TimeOfDay& time) {
  if (!readNumber(text, pos, 1, 2, time.hour) || !readChar(text, pos, ':') ||
      !readNumber(text, pos, 2, 2, time.minute))
    return false;
  // Text left after the minutes must be seconds: "7:05" keeps second 0, while "7:05:" fails.
  if (pos < text.size() && (!readChar(text, pos, ':') || !readNumber(text, pos, 2, 2, time.second))) return false;
  return time.hour < 24 && time.minute < 60 && time.second < 60;
}

}  // namespace

std::string DateTimeText::Format(Moment moment) {
  moment = std::clamp(moment, Moment{sys_days{kEarliestDay}}, MaxValue());
  // floor rounds towards the past, so the time of day is never negative before 1970: one second
  // before the epoch becomes 12/31/1969 23:59:59.
  const sys_days dayStart = floor<days>(moment);
  const year_month_day date{dayStart};
  const hh_mm_ss<seconds> time{moment - dayStart};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

std::optional<DateTimeText::Moment> DateTimeText::Parse(std::string_view text) {
  text = trimmed(text);
  std::size_t pos = 0;
  int monthNumber = 0, dayNumber = 0, yearNumber = 0;
  if (!readNumber(text, pos, 1, 2, monthNumber) || !readChar(text, pos, '/') ||
      !readNumber(text, pos, 1, 2, dayNumber) || !readChar(text, pos, '/') ||
      !readNumber(text, pos, 4, 4, yearNumber))
    return std::nullopt;
  const year_month_day date{year{yearNumber}, month{static_cast<unsigned>(monthNumber)},
                            day{static_cast<unsigned>(dayNumber)}};
  // ok() turns down dates such as 02/30 or month 13. Year 0 is valid to chrono, so it needs its
  // own test.
  if (!date.ok() || yearNumber < 1) return std::nullopt;

  TimeOfDay time;
  if (pos < text.size()) {
    const std::size_t dateEnd = pos;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // At least one space must part date and time; otherwise "01/02/20247:05" would pass, since the
    // year stops after four digits.
    if (pos == dateEnd || !readTimeOfDay(text, pos, time) || pos != text.size()) return std::nullopt;
  }
  return sys_days{date} + hours{time.hour} + minutes{time.minute} + seconds{time.second};
}

DateTimeText::Moment DateTimeText::ParseOr(std::string_view text, Moment fallback) {
  return Parse(text).value_or(fallback);
}

DateTimeText::Moment DateTimeText::MaxValue() { return sys_days{kLatestDay} + hours{23} + minutes{59} + seconds{59}; }

std::string DateTimeText::MaxValueText() { return Format(MaxValue()); }

}  // namespace Brindle::Data
