/*
 * Checks properties of the noise instead of stored samples: its range, its value at whole
 * coordinates, repeatability, smoothness and a period of 256. The one, two and three argument
 * forms are called directly and need no setup.
 */
#include "engine/math/PerlinNoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace sc {
namespace {

// Starts with the limits swapped, low at 1 and high at 0, so the first sample inside the unit
// range sets both.
struct Spread {
  float low = 1.0f;
  float high = 0.0f;
  void add(float v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

TEST(PerlinNoise, StaysInUnitRangeAndUsesMostOfIt) {
  Spread one, two, three;
  for (int i = -200; i < 200; ++i) {
    for (int j = -200; j < 200; ++j) {
      // Fractional steps spread the samples over many positions within the cells; whole steps
      // would meet only lattice points.
      const float x = i * 0.137f;
      const float y = j * 0.173f;
      one.add(perlin(x + y));
      two.add(perlin(x, y));
      three.add(perlin(x, y, (i + j) * 0.091f));
    }
  }
  for (const Spread& s : {one, two, three}) {
    EXPECT_GE(s.low, 0.0f);
    EXPECT_LE(s.high, 1.0f);
    EXPECT_LT(s.low, 0.1f);
    EXPECT_GT(s.high, 0.9f);
  }
}

TEST(PerlinNoise, LatticePointsAreOneHalf) {
  for (int i = -3; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(perlin(static_cast<float>(i)), 0.5f);
    EXPECT_FLOAT_EQ(perlin(static_cast<float>(i), 7.0f), 0.5f);
    EXPECT_FLOAT_EQ(perlin(static_cast<float>(i), -2.0f, 300.0f), 0.5f);
  }
}

TEST(PerlinNoise, DeterministicSmoothAndPeriodic) {
  const float a = perlin(12.34f, 56.78f);
  EXPECT_EQ(perlin(12.34f, 56.78f), a);
  // One unit apart must differ, or a period of 1 would pass the checks below.
  EXPECT_NE(perlin(12.34f, 57.78f), a);
  EXPECT_LT(std::fabs(perlin(12.341f, 56.78f) - a), 0.01f);
  EXPECT_NEAR(perlin(12.34f + 256.0f, 56.78f), a, 1e-4f);
  EXPECT_NEAR(perlin(-3.3f, 1.7f, 0.4f), perlin(-3.3f + 256.0f, 1.7f, 0.4f - 256.0f), 1e-4f);
  EXPECT_EQ(perlin(1e12f, -1e12f), 0.5f);  // beyond float precision every point is a lattice point
}

}  // namespace
}  // namespace sc
