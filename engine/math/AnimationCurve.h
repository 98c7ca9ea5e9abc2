#pragma once
// A designer curve: keyframes joined by cubic Hermite segments. Before the first key the curve
// holds the first value, after the last key the last value; one key is a constant and no keys
// evaluate to 0. An infinite tangent on either side of a segment makes it a step that holds the
// left key's value until the right key.

#include <vector>

namespace sc {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at this key
  float outTangent = 0.0f;  // slope leaving this key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys may come in any order; they are kept sorted by time (equal times keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line through (startTime, startValue) and (endTime, endValue).
  static AnimationCurve linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve constant(float startTime, float endTime, float value);
  // Flat at both ends, S-shaped in between.
  static AnimationCurve easeInOut(float startTime, float startValue, float endTime, float endValue);

  float evaluate(float time) const;

  void addKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace sc
