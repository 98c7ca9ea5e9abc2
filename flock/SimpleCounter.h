#pragma once
// A refresh timer in seconds of game time.

namespace FishFlock {

class SimpleCounter {
 public:
  float duration = 0.0f;
  float maxTime = 0.0f;

  // Reads as ended at once.
  void Start(float seconds) {
    duration = seconds;
    maxTime = 0.0f;
  }
  void Reset(float now) { maxTime = now + duration; }
  bool Ended(float now) const { return now > maxTime; }
};

}  // namespace FishFlock
