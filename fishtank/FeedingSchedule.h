#pragma once
// When the tank's fish must next be fed: "NEXT_FEED_TIME", a local date-time text. Every meal
// starts the time again from now; the first visit to the tank starts it too.
//
// Read safely: a saved time that does not read counts as now (the fish are hungry), and a saved
// time further ahead than the longest meal lasts (the clock was set back) counts as that far, so
// a wrong clock never keeps the fish from getting hungry.

#include "core/DateTimeText.h"
#include "fishtank/FeedingDataScriptableObject.h"

namespace sc {
class Clock;
}

namespace Brindle::UI {

class FeedingSchedule {
 public:
  using Moment = Brindle::Data::DateTimeText::Moment;
  static constexpr const char* c_NextFeedTimeKey = "NEXT_FEED_TIME";

  FeedingSchedule(const sc::Clock& clock, const FeedingDataScriptableObject& data) : clock_(clock), data_(data) {}

  // Local time, to the second.
  Moment Now() const;
  bool HasNextFeedTime() const;
  // The earliest moment when nothing is saved, so feeding counts as due.
  Moment NextFeedTime() const;
  // The next feeding time has come: an unreadable one, read as now, is due at once.
  bool IsDue() const;
  // Saves now plus that many hours.
  void FeedFor(float hours) const;

 private:
  const sc::Clock& clock_;
  const FeedingDataScriptableObject& data_;
};

}  // namespace Brindle::UI
