/*
 * Answers "now" from the system clock, or from a fixed start plus the seconds fed to advance().
 * Text for a fixed start goes through parseIso8601 to setFixedStart, and from then on nowUtc,
 * nowLocal and localOffset no longer read the system. The UTC instant and its offset are kept
 * apart, so nowLocal can add the offset back.
 */
#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <ctime>

namespace sc {

namespace {

// Asked for at the current moment, so the offset follows daylight saving; it is positive east of
// UTC, 7200 for +02:00.
std::chrono::seconds systemLocalOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

// Takes exactly `digits` decimal digits, with no sign or space. The bounds check lets callers pass
// a pos beyond the end; after a false return, out may hold a partial number.
bool parseNumber(std::string_view text, std::size_t pos, std::size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  out = 0;
  for (std::size_t i = pos; i < pos + digits; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

}  // namespace

Clock::TimePoint Clock::nowUtc() const {
  if (!fixedStart_) return std::chrono::system_clock::now();
  // Added to the unchanged start on each call, so rounding to clock ticks does not build up.
  return *fixedStart_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(elapsed_));
}

Clock::TimePoint Clock::nowLocal() const { return nowUtc() + localOffset(); }

std::chrono::seconds Clock::localOffset() const {
  return fixedStart_ ? fixedOffset_ : systemLocalOffset();
}

void Clock::setFixedStart(TimePoint utc, std::chrono::seconds localOffset) {
  fixedStart_ = utc;
  fixedOffset_ = localOffset;
  elapsed_ = 0.0;
}

void Clock::advance(double unscaledSeconds) { elapsed_ += unscaledSeconds; }

std::optional<std::pair<Clock::TimePoint, std::chrono::seconds>> Clock::parseIso8601(std::string_view text) {
  int year, month, day, hour = 0, minute = 0, second = 0;
  // The length test must precede text[4] and text[7], which it keeps in bounds.
  if (!parseNumber(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !parseNumber(text, 5, 2, month) ||
      text[7] != '-' || !parseNumber(text, 8, 2, day))
    return std::nullopt;
  std::size_t pos = 10;
  if (pos < text.size()) {
    if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
    if (!parseNumber(text, pos + 1, 2, hour) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
        !parseNumber(text, pos + 4, 2, minute))
      return std::nullopt;
    pos += 6;
    if (pos < text.size() && text[pos] == ':') {
      if (!parseNumber(text, pos + 1, 2, second)) return std::nullopt;
      pos += 3;
    }
  }
  int offsetSeconds = 0;
  if (pos < text.size()) {
    char sign = text[pos];
    if (sign == 'Z' && pos + 1 == text.size()) {
      pos += 1;
    } else if (sign == '+' || sign == '-') {
      int oh, om;
      if (!parseNumber(text, pos + 1, 2, oh) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
          !parseNumber(text, pos + 4, 2, om) || pos + 6 != text.size())
        return std::nullopt;
      // The sign covers hours and minutes alike: -05:30 gives -19800. With +02:00 it is 7200, and
      // 10:00 local becomes 08:00 UTC below.
      offsetSeconds = (oh * 3600 + om * 60) * (sign == '-' ? -1 : 1);
      pos += 6;
    } else {
      return std::nullopt;
    }
  }
  if (pos != text.size() && pos != 10) return std::nullopt;
  using namespace std::chrono;
  year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                      std::chrono::day(static_cast<unsigned>(day))};
  // Second 60 is let through for leap seconds and rolls over in the sum: 23:59:60 becomes 00:00:00
  // of the next day.
  if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  // Tested before the cast to clock ticks, which could overflow for a distant year.
  if (year < kEarliestYear || year > kLatestYear) return std::nullopt;
  auto local = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
  auto utc = local - seconds(offsetSeconds);
  return std::make_pair(TimePoint(duration_cast<system_clock::duration>(utc.time_since_epoch())),
                        seconds(offsetSeconds));
}

std::string Clock::iso8601Expectation() {
  return "expected a date-time from " + std::to_string(kEarliestYear) + " to " + std::to_string(kLatestYear) +
         " like 2026-12-23T10:00:00Z";
}

bool Clock::setFromIso8601(std::string_view text, std::string* error) {
  auto parsed = parseIso8601(text);
  if (!parsed) {
    if (error) *error = iso8601Expectation() + ", got \"" + std::string(text) + "\"";
    return false;
  }
  setFixedStart(parsed->first, parsed->second);
  return true;
}

// Fractions of a second are not printed.
std::string Clock::formatIso8601Utc(TimePoint utc) {
  std::time_t t = std::chrono::system_clock::to_time_t(utc);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace sc
