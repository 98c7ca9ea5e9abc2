/*
 * Evaluates animation curves at chosen times and compares the results with values worked out by
 * hand. A key holds its time, its value, the slope arriving at it and the slope leaving it, in
 * that order. The cases run from ordinary segments to empty, single-key, stepped and unordered
 * curves.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace sc {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, HermiteSegmentsMatchHandComputedValues) {
  // Segment 1: span 2, leaving slope 1, arriving flat. Segment 2: span 1, arriving slope -2.
  const AnimationCurve curve({{0, 0, 0, 1}, {2, 4, 0, 0}, {3, 4, -2, 0}});
  struct Case {
    float time, expected;
  };
  // At 0.5, a quarter into the first segment, the rise gives 4 x 0.15625 = 0.625 and the leaving
  // slope 0.140625 x 2 x 1 = 0.28125, together 0.90625. Slopes are multiplied by the span.
  const Case cases[] = {
      {0.0f, 0.0f}, {0.5f, 0.90625f}, {1.0f, 2.25f}, {2.0f, 4.0f}, {2.5f, 4.25f}, {3.0f, 4.0f},
      {-5.0f, 0.0f}, {10.0f, 4.0f},  // held outside the keys
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.evaluate(c.time), c.expected) << c.time;
}

TEST(AnimationCurve, FactoryShapes) {
  const AnimationCurve line = AnimationCurve::linear(1, 0, 3, 10);
  EXPECT_FLOAT_EQ(line.evaluate(1.5f), 2.5f);
  EXPECT_FLOAT_EQ(line.evaluate(2.5f), 7.5f);
  EXPECT_FLOAT_EQ(line.evaluate(0.0f), 0.0f);

  const AnimationCurve ease = AnimationCurve::easeInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ease.evaluate(0.25f), 0.15625f);

  EXPECT_FLOAT_EQ(AnimationCurve::constant(0, 1, 7).evaluate(0.3f), 7.0f);
  // Both ends share one time, so there is no span to divide by; the first value holds.
  EXPECT_FLOAT_EQ(AnimationCurve::linear(2, 5, 2, 9).evaluate(100.0f), 5.0f);
}

TEST(AnimationCurve, DegenerateCurves) {
  EXPECT_FLOAT_EQ(AnimationCurve().evaluate(3.0f), 0.0f);
  const AnimationCurve single({{4, 2.5f, 9, 9}});
  EXPECT_FLOAT_EQ(single.evaluate(-1.0f), 2.5f);
  EXPECT_FLOAT_EQ(single.evaluate(100.0f), 2.5f);
  // NaN compares false with everything, yet a single key must still give its value.
  EXPECT_FLOAT_EQ(single.evaluate(std::numeric_limits<float>::quiet_NaN()), 2.5f);
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
  // An infinite slope on either end of a segment holds the earlier value until the later key's
  // time is reached.
  const AnimationCurve leaving({{0, 1, 0, kInfinity}, {1, 5, 0, 0}});
  const AnimationCurve arriving({{0, 1, 0, 0}, {1, 5, kInfinity, 0}});
  for (const AnimationCurve& curve : {leaving, arriving}) {
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(0.999f), 1.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 5.0f);
  }
}

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
  // Given out of order, and the added key belongs between the two.
  AnimationCurve curve({{2, 10, 0, 0}, {0, 0, 0, 0}});
  curve.addKey({1, 20, 0, 0});
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.keys()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(curve.keys()[1].time, 1.0f);
  EXPECT_FLOAT_EQ(curve.keys()[2].time, 2.0f);
  EXPECT_FLOAT_EQ(curve.evaluate(1.0f), 20.0f);
}

}  // namespace
}  // namespace sc
