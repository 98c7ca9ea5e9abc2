#pragma once
// When the window's next frame may start. A frame is due one frame's length after the previous
// one was due; a frame finished early sleeps until then. A frame finished late (or just in time)
// does not sleep at all, and the frames after it are counted afresh from now rather than rushed
// to catch up. Without a frame rate nothing waits.

#include <chrono>

namespace sc {

struct FramePacing {
  using Clock = std::chrono::steady_clock;

  bool sleeps = false;
  // When the next frame starts: the moment to sleep until, or now. The next decision's `due`.
  Clock::time_point nextStart;
};

// `due`: when the frame just played was due to start; `now`: it has been played (and shown).
FramePacing paceFrame(FramePacing::Clock::time_point due, FramePacing::Clock::time_point now, int framesPerSecond);

}  // namespace sc
