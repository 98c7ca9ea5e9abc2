#pragma once
// The text form of saved dates and times: "MM/dd/yyyy HH:mm:ss" (month, day, four-digit year,
// 24-hour time to whole seconds, no zone mark), the same on every machine whatever its language.
// Whether a moment is local or UTC is the caller's choice per key: pass sc::Clock's nowLocal() or
// nowUtc(), floored to seconds.
//
// Time points are seconds on the system clock because the latest representable moment,
// 12/31/9999 23:59:59, lies beyond what a nanosecond time point can hold; compare with those only
// after flooring them to seconds.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Brindle::Data {

class DateTimeText {
 public:
  using Moment = std::chrono::sys_seconds;

  // Years outside 1 ... 9999 are clamped into that range.
  static std::string Format(Moment moment);
  // Accepts the written form with one- or two-digit month, day and hour, optional seconds, a date
  // alone (midnight) and surrounding spaces; anything else, or an impossible date, gives nullopt.
  static std::optional<Moment> Parse(std::string_view text);
  static Moment ParseOr(std::string_view text, Moment fallback);

  static Moment MaxValue();
  // "12/31/9999 23:59:59"
  static std::string MaxValueText();
};

}  // namespace Brindle::Data
