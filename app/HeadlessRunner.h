#pragma once
// Plays a run without a window: fixed 1/60 s frames, as fast as the machine allows, so the same
// inputs give the same run frame for frame.

namespace sc {

class GameApp;

class HeadlessRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  static void run(GameApp& app);
};

}  // namespace sc
