/*
 * Decides whether to sleep before the next frame; measuring from the due time, not from now, keeps
 * small sleep errors from adding up.
 */
#include "app/FramePacing.h"

namespace sc {

FramePacing paceFrame(FramePacing::Clock::time_point due, FramePacing::Clock::time_point now, int framesPerSecond) {
  using Clock = FramePacing::Clock;
  if (framesPerSecond <= 0) return {false, now};
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
  const Clock::time_point next = due + frame;
  if (now < next) return {true, next};
  return {false, now};
}

}  // namespace sc
