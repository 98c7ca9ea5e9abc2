/*
 * Evaluates keyframed curves. The constructor and addKey keep the keys sorted by time, which the
 * binary search in evaluate relies on. evaluate settles times outside the keys itself and passes
 * the two neighbouring keys to hermite, which blends their values and slopes.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float hermite(const Keyframe& left, const Keyframe& right, float time) {
  const float span = right.time - left.time;
  // Steps leave before the blend, where an infinite slope times a zero weight would give NaN.
  if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) return left.value;

  // evaluate picks keys with left.time <= time < right.time, so span is above zero here.
  const float s = (time - left.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // At s = 0.5 the four weights are 0.5, 0.125, 0.5 and -0.125.
  const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float startSlopeWeight = s3 - 2.0f * s2 + s;
  const float endWeight = -2.0f * s3 + 3.0f * s2;
  const float endSlopeWeight = s3 - s2;
  // Tangents are per unit of time; the segment's parameter runs over span units.
  return startWeight * left.value + startSlopeWeight * left.outTangent * span +
         endWeight * right.value + endSlopeWeight * right.inTangent * span;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

AnimationCurve AnimationCurve::linear(float startTime, float startValue, float endTime,
                                      float endValue) {
  // Equal times would divide by zero below; the single key keeps startValue and drops endValue.
  if (startTime == endTime) return AnimationCurve({{startTime, startValue, 0.0f, 0.0f}});
  const float slope = (endValue - startValue) / (endTime - startTime);
  return AnimationCurve({{startTime, startValue, 0.0f, slope}, {endTime, endValue, slope, 0.0f}});
}

AnimationCurve AnimationCurve::constant(float startTime, float endTime, float value) {
  return AnimationCurve({{startTime, value, 0.0f, 0.0f}, {endTime, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::easeInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
  if (startTime == endTime) return AnimationCurve({{startTime, startValue, 0.0f, 0.0f}});
  return AnimationCurve({{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}});
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN has to stop here: it compares false with every key, so the search would return end() and
  // be dereferenced.
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The checks above guarantee a key on each side. Where inner keys share a time, right - 1 is the
  // last of them, so the curve jumps there.
  const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  return hermite(*(right - 1), *right, time);
}

void AnimationCurve::addKey(const Keyframe& key) {
  // Goes after keys of equal time, matching the stable sort in the constructor.
  const auto position = std::upper_bound(keys_.begin(), keys_.end(), key, earlier);
  keys_.insert(position, key);
}

}  // namespace sc
