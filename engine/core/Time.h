#pragma once
// Frame timing as behaviours read it. Scaled values follow the time scale; unscaled ones do not;
// real time is the wall time since start (in headless runs it advances with the fixed frame step
// so that runs repeat exactly).

namespace sc {

struct Time {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  // A frame longer than this is cut short so that a stall does not explode the simulation.
  float maximumDeltaTime = 1.0f / 3.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double realtimeSinceStartup = 0.0;
  int frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

}  // namespace sc
