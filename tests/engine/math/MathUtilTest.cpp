/*
 * Compares scalar and vector helpers with small tables of inputs and results worked out by hand.
 * The tests share no state and may run in any order. Edge inputs sit beside the ordinary ones:
 * empty intervals, zero vectors, NaN, infinities and values beyond int. The smoothDamp tests are
 * the only ones that step through time, since that function keeps its velocity in a variable of
 * the caller.
 */
#include "engine/math/MathUtil.h"

#include "MathExpectations.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace sc {
namespace {

using testing::near;

TEST(MathUtil, LerpClampsItsFractionAndLerpUnclampedDoesNot) {
  struct Case {
    float t, clamped, unclamped;
  };
  // A fraction of -1 stops at 0 when clamped but runs on to -10 unclamped, and 2 gives 10 against
  // 20.
  const Case cases[] = {{0.5f, 5, 5}, {-1, 0, -10}, {2, 10, 20}, {0, 0, 0}, {1, 10, 10}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, c.t), c.clamped) << "t=" << c.t;
    EXPECT_FLOAT_EQ(lerpUnclamped(0.0f, 10.0f, c.t), c.unclamped) << "t=" << c.t;
  }
  EXPECT_TRUE(near(lerp(Vec3(0), Vec3(2, 4, 6), 3.0f), {2, 4, 6}));
  EXPECT_EQ(lerp(Color::black(), Color::white(), -1.0f), Color::black());
  EXPECT_FLOAT_EQ(inverseLerp(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(inverseLerp(10, 20, 30), 1.0f);
  // A falling interval works too: (15 - 20) / (10 - 20) = 0.5.
  EXPECT_FLOAT_EQ(inverseLerp(20, 10, 15), 0.5f);
  // An empty interval would divide by zero, so the result is pinned to 0.
  EXPECT_FLOAT_EQ(inverseLerp(5, 5, 5), 0.0f);
}

TEST(MathUtil, ClampHandlesReversedLimits) {
  EXPECT_FLOAT_EQ(clamp(5.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(clamp(-5.0f, 0.0f, 1.0f), 0.0f);
  // The first limit wins when the two are reversed: 0.5 is below 1 and gives 1, where applying the
  // second limit last would give 0.
  EXPECT_FLOAT_EQ(clamp(0.5f, 1.0f, 0.0f), 1.0f);
  EXPECT_EQ(clamp(7, 0, 3), 3);
  EXPECT_FLOAT_EQ(clamp01(std::numeric_limits<float>::infinity()), 1.0f);
}

TEST(MathUtil, RoundingTable) {
  struct Case {
    float value;
    int nearestEven, floor, ceil, truncated;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Floats beyond int must saturate
  // and NaN must give 0, because a plain cast of such values is undefined behaviour.
  const Case cases[] = {
      {2.5f, 2, 2, 3, 2},
      {3.5f, 4, 3, 4, 3},
      {-2.5f, -2, -3, -2, -2},
      {-3.5f, -4, -4, -3, -3},
      {0.5f, 0, 0, 1, 0},
      {1.5f, 2, 1, 2, 1},
      {-0.5f, 0, -1, 0, 0},
      {2.4f, 2, 2, 3, 2},
      {2.6f, 3, 2, 3, 2},
      {-2.6f, -3, -3, -2, -2},
      {7.0f, 7, 7, 7, 7},
      {1e20f, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {-1e20f, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(roundHalfToEven(c.value), c.nearestEven);
    EXPECT_EQ(roundToInt(c.value), c.nearestEven);
    EXPECT_EQ(floorToInt(c.value), c.floor);
    EXPECT_EQ(ceilToInt(c.value), c.ceil);
    EXPECT_EQ(truncateToInt(c.value), c.truncated);
  }
}

TEST(MathUtil, SignedAngleFollowsTheLeftHandedConvention) {
  struct Case {
    Vec3 from, to, axis;
    float expected;
  };
  // The sign follows cross(from, to) measured along the axis: forward to right is +90 about up,
  // and flipping the axis flips the sign. Opposite vectors have no cross product to take a sign
  // from and must give +180. A zero vector gives 0.
  const Case cases[] = {
      {kForward, kRight, kUp, 90},  {kRight, kForward, kUp, -90},    {kForward, kRight, -kUp, -90},
      {kForward, kUp, kRight, -90}, {kForward, -kForward, kUp, 180}, {kForward, {1, 0, 1}, kUp, 45},
      {kForward, Vec3(0), kUp, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::describe(c.from) + " -> " + testing::describe(c.to));
    EXPECT_NEAR(signedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
    // The unsigned angle takes no axis, so it must match the size of the signed one.
    EXPECT_NEAR(angleBetween(c.from, c.to), std::fabs(c.expected), 1e-3f);
  }
  // The angle is about 0.057 degrees. Its cosine is so close to 1 that a single float step there
  // shifts acos by some 0.003 degrees, far over the tolerance, so acos of a float dot product is
  // too coarse.
  EXPECT_NEAR(angleBetween(kForward, Vec3(0, 1e-3f, 1)), glm::degrees(1e-3f), 1e-4f);
}

TEST(MathUtil, AnglesWrapTheShortWay) {
  struct Case {
    float current, target, delta;
  };
  // Results lie in (-180, 180]: a half turn either way is +180, and 190 becomes -170.
  const Case cases[] = {{10, 350, -20}, {350, 10, 20},  {0, 180, 180}, {0, 540, 180},
                        {0, -180, 180}, {0, 190, -170}, {720, 30, 30}, {-10, 10, 20}};
  for (const Case& c : cases) {
    EXPECT_NEAR(deltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
  }
  // The result is not wrapped: half of the 20 degree step from 350 gives 360, not 0.
  EXPECT_NEAR(lerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  // The fraction clamps to 1, so the result ends at 350 + 20.
  EXPECT_NEAR(lerpAngle(350, 10, 4.0f), 370.0f, 1e-4f);
}

TEST(MathUtil, RepeatAndPingPong) {
  EXPECT_FLOAT_EQ(repeat(370, 360), 10);
  // The remainder follows the floor, unlike std::fmod, which would keep the sign and give -10.
  EXPECT_FLOAT_EQ(repeat(-10, 360), 350);
  EXPECT_FLOAT_EQ(repeat(360, 360), 0);
  EXPECT_FLOAT_EQ(repeat(-1e-9f, 360), 0);  // would round to 360 without care
  EXPECT_FLOAT_EQ(repeat(5, 0), 0);
  // The pattern repeats after twice the length: with length 2, 3 is on the way back and gives 4 -
  // 3 = 1. Below, 5 wraps to 1, and -1 wraps to 3 and so also gives 1.
  EXPECT_FLOAT_EQ(pingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(pingPong(5, 2), 1);
  EXPECT_FLOAT_EQ(pingPong(4, 2), 0);
  EXPECT_FLOAT_EQ(pingPong(-1, 2), 1);
  EXPECT_FLOAT_EQ(pingPong(1, 0), 0);
}

TEST(MathUtil, MoveTowardsNeverOvershoots) {
  EXPECT_FLOAT_EQ(moveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(moveTowards(0, -10, 3), -3);
  EXPECT_FLOAT_EQ(moveTowards(9, 10, 3), 10);
  EXPECT_TRUE(near(moveTowards(Vec3(0), {0, 0, 10}, 4), {0, 0, 4}));
  // The target is 5 away and the step is 6, so the result is the target itself.
  EXPECT_TRUE(near(moveTowards(Vec3(0), {3, 4, 0}, 6), {3, 4, 0}));
  // With no distance left there is no direction to normalize; a NaN from that would fail the
  // comparison.
  EXPECT_TRUE(near(moveTowards(Vec3(1), Vec3(1), 0), Vec3(1)));
}

TEST(MathUtil, SmoothDampSettlesWithoutOvershootAndHonoursMaxSpeed) {
  constexpr float kStep = 1.0f / 60.0f;
  float position = 0.0f;
  float velocity = 0.0f;
  float previous = position;
  for (int frame = 0; frame < 120; ++frame) {
    // The velocity is passed by reference and must be carried from frame to frame, or the motion
    // would start from rest each time.
    position = smoothDamp(position, 10.0f, velocity, 0.3f, kUnlimitedSpeed, kStep);
    // ASSERT ends the test at the first bad frame instead of repeating the failure for the rest of
    // the loop.
    ASSERT_GE(position, previous);
    ASSERT_LE(position, 10.0f);
    previous = position;
  }
  EXPECT_NEAR(position, 10.0f, 0.01f);

  position = 0.0f;
  velocity = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    previous = position;
    position = smoothDamp(position, 100.0f, velocity, 0.3f, 2.0f, kStep);
    // At 2 units per second a frame may cover 2 / 60, about 0.033. The factor 1.001 leaves room
    // for rounding.
    ASSERT_LE(position - previous, 2.0f * kStep * 1.001f);
  }
  // Half a second at that limit covers at most 1 unit, so passing 0.5 shows that the cap slows the
  // motion without stopping it.
  EXPECT_GT(position, 0.5f);

  velocity = 3.0f;
  // A zero time step must change neither position nor velocity; dividing by it would spoil both.
  EXPECT_FLOAT_EQ(smoothDamp(4.0f, 10.0f, velocity, 0.3f, kUnlimitedSpeed, 0.0f), 4.0f);
  EXPECT_FLOAT_EQ(velocity, 3.0f);
}

TEST(MathUtil, SmoothDampVectorReachesTarget) {
  Vec3 position(0);
  Vec3 velocity(0);
  const Vec3 target(3, -4, 12);
  for (int frame = 0; frame < 180; ++frame) {
    position = smoothDamp(position, target, velocity, 0.25f, kUnlimitedSpeed, 1.0f / 60.0f);
    // The target is 13 from the origin, and progress is measured along the line to it, so
    // overshoot shows even though the components have different signs.
    ASSERT_LE(glm::dot(position, glm::normalize(target)), glm::length(target) + 1e-4f);
  }
  EXPECT_TRUE(near(position, target, 1e-3f));
}

TEST(MathUtil, SmoothStepEasesAndClamps) {
  EXPECT_FLOAT_EQ(smoothStep(0, 10, 0.5f), 5.0f);
  // With t = 0.25 the curve 3t^2 - 2t^3 gives 0.1875 - 0.03125 = 0.15625 of the way.
  EXPECT_FLOAT_EQ(smoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(smoothStep(0, 10, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(smoothStep(10, 20, -1.0f), 10.0f);
}

TEST(MathUtil, ApproximatelyAndSign) {
  EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(approximately(0.0f, 1e-7f));
  // One unit at 1e7 is a relative difference of 1e-7, so the tolerance must grow with the values,
  // while comparisons with 0 need an absolute floor.
  EXPECT_TRUE(approximately(1e7f, 1e7f + 1.0f));
  EXPECT_FALSE(approximately(1.0f, 1.001f));
  EXPECT_FALSE(approximately(0.0f, 1e-4f));
  // Zero counts as positive, and -0.0f does too because it compares equal to 0.0f.
  EXPECT_EQ(sign(0.0f), 1.0f);
  EXPECT_EQ(sign(-0.0f), 1.0f);
  EXPECT_EQ(sign(-2.0f), -1.0f);
  EXPECT_EQ(sign(3.0f), 1.0f);
}

TEST(MathUtil, VectorHelpers) {
  // The normal has length 5, so the projection must not assume a unit vector. A zero normal, next,
  // leaves the vector as it was.
  EXPECT_TRUE(near(projectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3}));
  EXPECT_TRUE(near(projectOnPlane({1, 2, 3}, Vec3(0)), {1, 2, 3}));
  EXPECT_TRUE(near(reflect({1, -1, 0}, kUp), {1, 1, 0}));
  EXPECT_TRUE(near(clampMagnitude(Vec3(0, 0, 10), 2), {0, 0, 2}));
  EXPECT_TRUE(near(clampMagnitude(Vec3(0, 1, 0), 2), {0, 1, 0}));
  EXPECT_FLOAT_EQ(glm::length(clampMagnitude(Vec2(3, 4), 1)), 1.0f);
  EXPECT_FLOAT_EQ(distance(Vec3(1, 2, 3), Vec3(4, 6, 3)), 5.0f);
  EXPECT_FLOAT_EQ(distance(Vec2(1, 1), Vec2(4, 5)), 5.0f);
  EXPECT_FLOAT_EQ(distanceSquared(Vec3(0), Vec3(1, 2, 2)), 9.0f);
  // The heights 100 and -50 are ignored, which leaves a 3-4-5 triangle.
  EXPECT_FLOAT_EQ(horizontalDistance(Vec3(0, 100, 0), Vec3(3, -50, 4)), 5.0f);
}

}  // namespace
}  // namespace sc
