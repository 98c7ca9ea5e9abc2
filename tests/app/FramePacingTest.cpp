#include "app/FramePacing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace sc {
namespace {

using PacingClock = FramePacing::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct PacingCase {
  const char* what;
  double workMs;  // from the frame's due start until it was shown
  int framesPerSecond;
  std::optional<double> sleepMs;  // how long it sleeps, or none
};

TEST(FramePacingTest, AFrameSleepsOnlyForWhatIsLeftOfItsTime) {
  constexpr double kFrameMs = 1000.0 / 60.0;
  const PacingCase cases[] = {
      {"a quick frame sleeps out the rest", 5.0, 60, kFrameMs - 5.0},
      {"a frame nearly at its end sleeps the little left", 16.0, 60, kFrameMs - 16.0},
      {"a frame that takes just its time goes on", kFrameMs, 60, std::nullopt},
      {"a frame a little over goes on at once", 17.0, 60, std::nullopt},
      {"a frame over by a whole frame goes on at once", 20.0, 60, std::nullopt},
      {"a very long frame goes on at once", 250.0, 60, std::nullopt},
      {"at 30 frames a second the frame is twice as long", 20.0, 30, 1000.0 / 30.0 - 20.0},
      {"without a frame rate nothing waits", 1.0, 0, std::nullopt},
  };
  const PacingClock::time_point due = PacingClock::time_point() + std::chrono::hours(1);
  for (const PacingCase& c : cases) {
    const PacingClock::time_point now = due + std::chrono::duration_cast<PacingClock::duration>(Milliseconds(c.workMs));
    const FramePacing pacing = paceFrame(due, now, c.framesPerSecond);
    ASSERT_EQ(pacing.sleeps, c.sleepMs.has_value()) << c.what;
    const double waitedMs = Milliseconds(pacing.nextStart - now).count();
    EXPECT_NEAR(waitedMs, c.sleepMs.value_or(0.0), 1e-3) << c.what;
  }
}

// Frames keep to their beat: one that starts a little late after a sleep is still due a frame
// after the previous one was; after a late one the beat starts afresh instead of hurrying.
TEST(FramePacingTest, TheBeatKeepsThroughEarlyFramesAndStartsAfreshAfterALateOne) {
  const auto ms = [](double value) { return std::chrono::duration_cast<PacingClock::duration>(Milliseconds(value)); };
  const PacingClock::time_point start = PacingClock::time_point() + std::chrono::hours(1);
  const FramePacing first = paceFrame(start, start + ms(4.0), 50);
  EXPECT_EQ(first.nextStart, start + ms(20.0));
  const FramePacing second = paceFrame(first.nextStart, start + ms(26.0), 50);
  EXPECT_EQ(second.nextStart, start + ms(40.0)) << "not 46: the oversleep is not counted against the next frame";
  const FramePacing late = paceFrame(second.nextStart, start + ms(75.0), 50);
  EXPECT_FALSE(late.sleeps);
  const FramePacing after = paceFrame(late.nextStart, start + ms(80.0), 50);
  EXPECT_EQ(after.nextStart, start + ms(95.0));
}

}  // namespace
}  // namespace sc
