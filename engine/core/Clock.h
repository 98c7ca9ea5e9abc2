#pragma once
// The one source of wall-clock "now" for the game. Normally the system clock; tests and --now set
// a fixed start, from which it then advances with the game's unscaled time.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sc {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  TimePoint nowUtc() const;
  // Local time as a time point shifted by the local UTC offset (for calendar fields only).
  TimePoint nowLocal() const;
  std::chrono::seconds localOffset() const;

  void setFixedStart(TimePoint utc, std::chrono::seconds localOffset);
  bool isFixed() const { return fixedStart_.has_value(); }
  void advance(double unscaledSeconds);

  // The years a fixed start may lie in: the clock counts nanoseconds in 64 bits, which reach from
  // 1677-09-21 to 2262-04-11; whole years inside that leave months to advance in.
  static constexpr int kEarliestYear = 1678;
  static constexpr int kLatestYear = 2261;

  // Parses "2026-12-23T10:00:00Z", "2026-12-23T10:00:00+02:00", "2026-12-23T10:00:00"
  // (local = UTC) and "2026-12-23", in the years above. Returns false and leaves the clock as it
  // was on bad text.
  bool setFromIso8601(std::string_view text, std::string* error = nullptr);

  static std::optional<std::pair<TimePoint, std::chrono::seconds>> parseIso8601(std::string_view text);
  static std::string formatIso8601Utc(TimePoint utc);
  // What a date-time text should look like, for messages: "expected a date-time from ... like ...".
  static std::string iso8601Expectation();

 private:
  std::optional<TimePoint> fixedStart_;
  std::chrono::seconds fixedOffset_{0};
  double elapsed_ = 0.0;
};

}  // namespace sc
