/*
 * Keeps the next feeding time as text in the store: FeedFor writes it from the local clock, and
 * NextFeedTime reads it back on each call for IsDue to compare with now.
 */
#include "fishtank/FeedingSchedule.h"

#include "core/Runtime.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace Brindle::UI {

namespace {

using namespace std::chrono;
using Brindle::Data::DateTimeText;

// Rounded to whole seconds: 0.5 hours gives 1800.
seconds inSeconds(float hours) { return seconds{static_cast<long long>(std::llround(static_cast<double>(hours) * 3600.0))}; }

}  // namespace

FeedingSchedule::Moment FeedingSchedule::Now() const { return floor<seconds>(clock_.nowLocal()); }

bool FeedingSchedule::HasNextFeedTime() const { return Gameplay::Runtime::store().hasKey(c_NextFeedTimeKey); }

FeedingSchedule::Moment FeedingSchedule::NextFeedTime() const {
  if (!HasNextFeedTime()) return sys_days{year{1} / January / 1};
  const Moment now = Now();
  const Moment saved = DateTimeText::ParseOr(Gameplay::Runtime::store().getText(c_NextFeedTimeKey), now);
  // With the default durations, a saved 20:00 read at 10:00 comes back as 16:00, six hours ahead.
  return std::min(saved, now + inSeconds(data_.LongestSatietyDuration()));
}

bool FeedingSchedule::IsDue() const { return NextFeedTime() <= Now(); }

void FeedingSchedule::FeedFor(float hours) const {
  Gameplay::Runtime::store().setText(c_NextFeedTimeKey, DateTimeText::Format(Now() + inSeconds(hours)));
}

}  // namespace Brindle::UI
