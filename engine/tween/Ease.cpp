/*
 * Maps linear progress to eased progress with pure functions that share no state. The entry point
 * clamps its input once and then picks a formula by enumerator, so the helpers can count on t
 * lying in 0 to 1. An out form is its in form mirrored, 1 - in(1 - t), whichever of the two is
 * written out in full. The in-out forms fit one curve into each half of the range, and the halves
 * meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

float power(float t, int exponent) {
  float result = 1.0f;
  for (int i = 0; i < exponent; ++i) result *= t;
  return result;
}

float inPower(float t, int n) { return power(t, n); }
float outPower(float t, int n) { return 1.0f - power(1.0f - t, n); }
float inOutPower(float t, int n) {
  return t < 0.5f ? 0.5f * power(2.0f * t, n) : 1.0f - 0.5f * power(2.0f - 2.0f * t, n);
}

// The power never reaches zero: at t = 0 it is 2^-10, about 0.001. The test makes the start exact,
// as the matching one in outExpo does for the end.
float inExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float outExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float inOutExpo(float t) {
  if (t <= 0.0f || t >= 1.0f) return t;
  return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, 10.0f - 20.0f * t);
}

// Needs t no greater than 1, or the root would be of a negative number.
float inCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float outCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float inOutCirc(float t) { return t < 0.5f ? 0.5f * inCirc(2.0f * t) : 0.5f + 0.5f * outCirc(2.0f * t - 1.0f); }

// Negative while t is below s / (s + 1), about 0.63, which is the pull back before the move: t =
// 0.5 gives about -0.088.
float inBack(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }
float outBack(float t) { return 1.0f - inBack(1.0f - t); }
float inOutBack(float t) {
  const float s = kBackInOutOvershoot;
  if (t < 0.5f) {
    const float u = 2.0f * t;
    return 0.5f * u * u * ((s + 1.0f) * u - s);
  }
  // Here u runs from -1 to 0, so the half starts at 0.5 * (-1 + 2) = 0.5 and ends at 1.
  const float u = 2.0f * t - 2.0f;
  return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// A sine wave under an exponential envelope, settling on 1.
float outElasticWith(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t;
  // A quarter period of shift puts the sine at -1 when t is 0, so the curve starts from 0.
  const float shift = period / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2.0f * kPi / period) + 1.0f;
}
float outElastic(float t) { return outElasticWith(t, kElasticPeriod); }
float inElastic(float t) { return 1.0f - outElastic(1.0f - t); }
float inOutElastic(float t) {
  return t < 0.5f ? 0.5f * (1.0f - outElasticWith(1.0f - 2.0f * t, kElasticInOutPeriod))
                  : 0.5f + 0.5f * outElasticWith(2.0f * t - 1.0f, kElasticInOutPeriod);
}

float outBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  // Four parabolas that touch 1 where they join, because k equals d * d. The second is centred on
  // 1.5 / d and reaches 0.5 / d to either side, so it dips to 0.75 and returns to 0.75 + 0.25 = 1.
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }
float inOutBounce(float t) {
  return t < 0.5f ? 0.5f * inBounce(2.0f * t) : 0.5f + 0.5f * outBounce(2.0f * t - 1.0f);
}

}  // namespace

float easedProgress(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * kPi));
    case Ease::InQuad: return inPower(t, 2);
    case Ease::OutQuad: return outPower(t, 2);
    case Ease::InOutQuad: return inOutPower(t, 2);
    case Ease::InCubic: return inPower(t, 3);
    case Ease::OutCubic: return outPower(t, 3);
    case Ease::InOutCubic: return inOutPower(t, 3);
    case Ease::InQuart: return inPower(t, 4);
    case Ease::OutQuart: return outPower(t, 4);
    case Ease::InOutQuart: return inOutPower(t, 4);
    case Ease::InQuint: return inPower(t, 5);
    case Ease::OutQuint: return outPower(t, 5);
    case Ease::InOutQuint: return inOutPower(t, 5);
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return outExpo(t);
    case Ease::InOutExpo: return inOutExpo(t);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return outCirc(t);
    case Ease::InOutCirc: return inOutCirc(t);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return outBack(t);
    case Ease::InOutBack: return inOutBack(t);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return outElastic(t);
    case Ease::InOutElastic: return inOutElastic(t);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOutBounce(t);
  }
  // Reached only by a value that matches no enumerator, which then eases linearly.
  return t;
}

}  // namespace sc
