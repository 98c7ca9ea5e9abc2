/*
 * Checks the generator in two ways: exact words from known seeds and states, and the distribution
 * of many draws from fixed seeds. Each test builds its own source, and each draw advances its
 * state, so adding or reordering draws changes the numbers that follow. The statistical limits are
 * wide next to the expected scatter, and a failure repeats on each run.
 */
#include "engine/math/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace sc {
namespace {

TEST(RandomSource, MatchesTheReferenceGenerator) {
  // Seeding runs splitmix64, whose first outputs for 0 are published test values, and the
  // xoshiro128** step from state {1, 2, 3, 4} is short enough to follow by hand.
  RandomSource random(0);
  // Each 64-bit output fills two words, low half first: 0xE220A8397B1DCDAF becomes 0x7B1DCDAF,
  // then 0xE220A839.
  EXPECT_EQ(random.state().words,
            (std::array<uint32_t, 4>{0x7B1DCDAF, 0xE220A839, 0xA1B965F4, 0x6E789E6A}));
  random.setState({{1, 2, 3, 4}});
  // The output is rotl(word1 * 5, 7) * 9: 2 * 5 = 10, shifted by 7 is 1280, times 9 is 11520. The
  // step then leaves word 1 at 2 ^ (3 ^ 1) = 0, hence the second output of 0, and afterwards at
  // 1029, which gives 5927040.
  EXPECT_EQ(random.nextBits(), 11520u);
  EXPECT_EQ(random.nextBits(), 0u);
  EXPECT_EQ(random.nextBits(), 5927040u);
}

TEST(RandomSource, SeedsAndSavedStatesReplayTheSequence) {
  RandomSource a(42);
  RandomSource b(42);
  RandomSource other(43);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const uint32_t value = a.nextBits();
    EXPECT_EQ(value, b.nextBits());
    differences += value != other.nextBits();
  }
  // Unrelated 32-bit streams almost never agree at the same position, so 95 of 100 is a loose
  // limit.
  EXPECT_GT(differences, 95);

  const RandomSource::State saved = a.state();
  // Braced lists evaluate from left to right, so the three draws are stored in sequence.
  const std::vector<uint32_t> firstRun = {a.nextBits(), a.nextBits(), a.nextBits()};
  a.setState(saved);
  EXPECT_EQ(firstRun, (std::vector<uint32_t>{a.nextBits(), a.nextBits(), a.nextBits()}));

  // By now a has drawn more numbers than b, so equal values after this show that seeding discards
  // the old state.
  a.seed(42);
  b.seed(42);
  EXPECT_EQ(a.value(), b.value());

  // Xoshiro started from all zeros would give zeros for ever, so an empty state is replaced by
  // that of seed 0.
  a.setState({});
  EXPECT_EQ(a.state(), RandomSource(0).state());
}

TEST(RandomSource, IntegerRangeExcludesTheTop) {
  RandomSource random(7);
  std::array<int, 7> counts{};
  for (int i = 0; i < 7000; ++i) {
    const int v = random.range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    // Shifts -3..3 to the indexes 0..6; the two ASSERTs above keep the index inside the array.
    ++counts[v + 3];
  }
  for (int count : counts) EXPECT_GT(count, 0);

  // An empty or reversed integer range returns its first limit.
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 2), 5);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.range(9, 10), 9);
  // This range is 2^32 - 1 wide, which overflows int, so the width has to be computed unsigned.
  for (int i = 0; i < 100; ++i) EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomSource, FloatRangeIncludesBothEnds) {
  RandomSource random(11);
  // Both start beyond the opposite end of the range, so the first draw replaces them.
  float low = 10.0f;
  float high = -10.0f;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.range(-2.0f, 3.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 3.0f);
    low = std::min(low, v);
    high = std::max(high, v);
    const float unit = random.value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
  }
  // The strip of 0.01 at each end is 1/500 of the range, so about 40 of the 20000 draws should
  // land in it.
  EXPECT_LT(low, -1.99f);
  EXPECT_GT(high, 2.99f);

  for (int i = 0; i < 100; ++i) {
    // Reversed float limits still span the same interval, unlike reversed integer limits.
    const float reversed = random.range(3.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 3.0f);
  }
  EXPECT_EQ(random.range(4.0f, 4.0f), 4.0f);
}

TEST(RandomSource, BucketsFillEvenly) {
  // Fixed seed, so this is a fixed table of counts rather than a chance.
  RandomSource random(2024);
  constexpr int kBuckets = 10;
  constexpr int kDraws = 100000;
  std::array<int, kBuckets> ints{};
  std::array<int, kBuckets> floats{};
  for (int i = 0; i < kDraws; ++i) {
    ++ints[random.range(0, kBuckets)];
    // value() may return exactly 1, which would give index 10; the min puts it in the last bucket.
    ++floats[std::min(kBuckets - 1, static_cast<int>(random.value() * kBuckets))];
  }
  for (int b = 0; b < kBuckets; ++b) {
    // Each bucket expects 10000 draws and may be off by 500, about five standard deviations.
    EXPECT_NEAR(ints[b], kDraws / kBuckets, kDraws / kBuckets / 20) << "int bucket " << b;
    EXPECT_NEAR(floats[b], kDraws / kBuckets, kDraws / kBuckets / 20) << "float bucket " << b;
  }
}

TEST(RandomSource, SpatialSamplesFillTheirShapesUniformly) {
  RandomSource random(5);
  constexpr int kDraws = 20000;
  int innerBall = 0;
  int innerDisc = 0;
  int upperHemisphere = 0;
  Vec3 meanOnSphere(0.0f);
  for (int i = 0; i < kDraws; ++i) {
    const Vec3 inBall = random.insideUnitSphere();
    ASSERT_LE(glm::length(inBall), 1.0f + 1e-6f);
    // Points crowded towards the centre or the surface would stay within the ball yet miss the
    // share checked after the loop.
    innerBall += glm::length(inBall) < 0.5f;

    const Vec3 onSphere = random.onUnitSphere();
    ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
    upperHemisphere += onSphere.y > 0.0f;
    meanOnSphere += onSphere / static_cast<float>(kDraws);

    const Vec2 inDisc = random.insideUnitCircle();
    ASSERT_LE(glm::length(inDisc), 1.0f + 1e-6f);
    innerDisc += glm::length(inDisc) < 0.5f;

    ASSERT_NEAR(glm::length(random.rotation()), 1.0f, 1e-5f);
  }
  // Volume and area shares of the half-radius ball and disc: 1/8 and 1/4.
  EXPECT_NEAR(innerBall / static_cast<float>(kDraws), 0.125f, 0.01f);
  EXPECT_NEAR(innerDisc / static_cast<float>(kDraws), 0.25f, 0.01f);
  EXPECT_NEAR(upperHemisphere / static_cast<float>(kDraws), 0.5f, 0.02f);
  // Uniform directions cancel out: the mean of 20000 has a length near 1 / sqrt(20000) = 0.007.
  EXPECT_LT(glm::length(meanOnSphere), 0.03f);
}

TEST(RandomSource, RotationsTurnForwardUniformlyOverTheSphere) {
  // On a uniform sphere the height is uniform in [-1, 1], so a quarter lies above 0.5.
  RandomSource random(9);
  int nearForward = 0;
  constexpr int kDraws = 20000;
  // Forward is turned to a point on the sphere, and its z serves as the height.
  for (int i = 0; i < kDraws; ++i) nearForward += (random.rotation() * kForward).z > 0.5f;
  EXPECT_NEAR(nearForward / static_cast<float>(kDraws), 0.25f, 0.01f);
}

}  // namespace
}  // namespace sc
