/*
 * Checks building, reading back, comparing and interpolating rotations. The first two tests tie
 * rotationFromEuler to axis directions and to glm::angleAxis; most later tests use it as their
 * yardstick, so look at those two first when many fail together. Results are compared as rotations
 * or wrapped angles, since one rotation has two quaternions and many Euler triples.
 */
#include "engine/math/Rotation.h"

#include "MathExpectations.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

using testing::near;
using testing::sameAngles;
using testing::sameRotation;

TEST(Rotation, EulerAnglesMapAxesTheLeftHandedWay) {
  struct Case {
    Vec3 euler;
    Vec3 input;
    Vec3 expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, kForward, kRight},  // yaw right
      {{0, -90, 0}, kForward, -kRight},
      {{0, 180, 0}, kForward, -kForward},
      {{90, 0, 0}, kForward, -kUp},  // pitch down
      {{-90, 0, 0}, kForward, kUp},
      {{0, 0, 90}, kRight, kUp},         // roll
      {{0, 90, 90}, kRight, kUp},        // roll first, then yaw leaves +y alone
      {{90, 90, 0}, kRight, -kForward},  // pitch leaves +x alone, then yaw
      {{90, 90, 0}, kForward, -kUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::describe(c.euler));
    EXPECT_TRUE(near(rotationFromEuler(c.euler) * c.input, c.expected));
  }
}

TEST(Rotation, EulerOrderIsZThenXThenY) {
  const Quat yaw = glm::angleAxis(glm::radians(45.0f), kUp);
  const Quat pitch = glm::angleAxis(glm::radians(30.0f), kRight);
  const Quat roll = glm::angleAxis(glm::radians(60.0f), kForward);
  // A quaternion product applies its right side first, so this rolls, then pitches, then yaws.
  EXPECT_TRUE(sameRotation(rotationFromEuler(30, 45, 60), yaw * pitch * roll));
  // Guards the order itself: the same three turns in reverse make another rotation.
  EXPECT_FALSE(sameRotation(rotationFromEuler(30, 45, 60), roll * pitch * yaw));
}

TEST(Rotation, EulerRoundTripsToTheSameAngles) {
  // These pitches stay within 90 degrees of level, 300 being -60, so the triple is unique up to
  // whole turns and the input itself must come back.
  const Vec3 table[] = {{0, 0, 0},  {30, 45, 60}, {10, 200, 350}, {80, 10, 20}, {300, 120, 5},
                        {45, 0, 0}, {0, 270, 0},  {0, 0, 359.5f}, {89, 10, 10}};
  for (const Vec3& euler : table) {
    SCOPED_TRACE(testing::describe(euler));
    const Vec3 back = eulerFromRotation(rotationFromEuler(euler));
    EXPECT_TRUE(sameAngles(back, euler));
    // sameAngles ignores whole turns, so the range [0, 360) needs a check of its own.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
}

TEST(Rotation, EulerOfPitchBeyondTheVerticalIsAnEquivalentTriple) {
  const Quat q = rotationFromEuler(120, 0, 0);
  const Vec3 euler = eulerFromRotation(q);
  // Pitching forward by 120 ends 60 below the horizon, facing back. That is pitch 60 with yaw and
  // roll of 180, so the triple differs while the rotation is the same.
  EXPECT_TRUE(sameAngles(euler, {60, 180, 180}));
  EXPECT_TRUE(sameRotation(rotationFromEuler(euler), q));
}

TEST(Rotation, EulerAtThePolesPutsTheWholeTurnInY) {
  // Looking straight down, yaw and roll turn about the same axis.
  EXPECT_TRUE(sameAngles(eulerFromRotation(rotationFromEuler(90, 30, 20)), {90, 10, 0}));
  // Looking straight up the two turns add, 30 + 20 = 50, while straight down they subtract, 30 -
  // 20 = 10. Z is reported as 0 in both.
  EXPECT_TRUE(sameAngles(eulerFromRotation(rotationFromEuler(270, 30, 20)), {270, 50, 0}));
  EXPECT_TRUE(sameAngles(eulerFromRotation(rotationFromEuler(90, 0, 0)), {90, 0, 0}));
}

TEST(Rotation, LookRotationTable) {
  struct Case {
    Vec3 forward;
    Vec3 up;
    Vec3 expectedEuler;
  };
  // (0, 3, -3) looks 45 degrees up and backwards, so pitch is 315 and yaw 180. With right as the
  // up vector the roll is 270, because a roll of 90 takes right to up. A zero forward gives the
  // identity.
  const Case cases[] = {
      {kForward, kUp, {0, 0, 0}},
      {kRight, kUp, {0, 90, 0}},
      {-kForward, kUp, {0, 180, 0}},
      {{1, 0, 1}, kUp, {0, 45, 0}},
      {{0, -1, 1}, kUp, {45, 0, 0}},
      {{0, 3, -3}, kUp, {315, 180, 0}},
      {kForward, kRight, {0, 0, 270}},
      {{5, 0, 0}, {0, 2, 0}, {0, 90, 0}},  // lengths do not matter
      {Vec3(0), kUp, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::describe(c.forward));
    EXPECT_TRUE(sameRotation(lookRotation(c.forward, c.up), rotationFromEuler(c.expectedEuler)));
  }
}

TEST(Rotation, LookRotationKeepsRightHorizontalAndUpUpwards) {
  const Vec3 forward = glm::normalize(Vec3(1, 2, 3));
  const Quat q = lookRotation(forward);
  EXPECT_TRUE(near(q * kForward, forward));
  // Forward points partly upwards here, so up must tilt, but right has to stay level and up must
  // not turn over.
  EXPECT_NEAR(glm::dot(q * kRight, kUp), 0.0f, 1e-5f);
  EXPECT_GT(glm::dot(q * kUp, kUp), 0.0f);
}

TEST(Rotation, LookRotationAlongUpStillPointsForward) {
  // Forward parallel to up leaves their cross product zero, so the right axis needs another
  // source. The roll is then a free choice, and only forward is checked.
  for (const Vec3& forward : {kUp, -kUp}) {
    const Quat q = lookRotation(forward, kUp);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    EXPECT_TRUE(near(q * kForward, forward));
  }
}

TEST(Rotation, AxisAngleUsesDegreesAndAnyAxisLength) {
  EXPECT_TRUE(sameRotation(rotationAboutAxis(90, {0, 2, 0}), rotationFromEuler(0, 90, 0)));
  EXPECT_TRUE(sameRotation(rotationAboutAxis(-30, kRight), rotationFromEuler(-30, 0, 0)));
  // A zero axis names no direction, and normalizing it would give NaN, so the result is no turn.
  EXPECT_TRUE(sameRotation(rotationAboutAxis(90, Vec3(0)), identityRotation()));
}

TEST(Rotation, FromToRotationTable) {
  struct Case {
    Vec3 from;
    Vec3 to;
  };
  // The last two pairs are opposite: their cross product is zero and the function must choose an
  // axis itself. Equal vectors also have no cross product but need no turn.
  const Case cases[] = {{kForward, kRight}, {kUp, {1, 1, 0}},      {{1, 2, 3}, {-3, 0.5f, 2}},
                        {kRight, kRight},   {kForward, -kForward}, {kUp, -kUp}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::describe(c.from) + " -> " + testing::describe(c.to));
    EXPECT_TRUE(near(fromToRotation(c.from, c.to) * glm::normalize(c.from), glm::normalize(c.to)));
  }
  // Turning around prefers a yaw, so the horizon stays level.
  EXPECT_TRUE(sameRotation(fromToRotation(kForward, -kForward), rotationFromEuler(0, 180, 0)));
  EXPECT_TRUE(sameRotation(fromToRotation(Vec3(0), kUp), identityRotation()));
}

TEST(Rotation, AngleBetweenRotations) {
  const Quat yaw90 = rotationFromEuler(0, 90, 0);
  EXPECT_NEAR(angleBetween(identityRotation(), yaw90), 90.0f, 1e-3f);
  // The negated quaternion is the same rotation; without taking the absolute dot product the angle
  // would come out as 270.
  EXPECT_NEAR(angleBetween(identityRotation(), -yaw90), 90.0f, 1e-3f);
  EXPECT_NEAR(angleBetween(identityRotation(), rotationFromEuler(0, 270, 0)), 90.0f, 1e-3f);
  EXPECT_NEAR(angleBetween(yaw90, yaw90), 0.0f, 1e-3f);
  // The cosine of half this angle is about 1 - 4e-9, which a float rounds to 1. Acos of that would
  // give 0 and miss by ten times the tolerance.
  EXPECT_NEAR(angleBetween(rotationFromEuler(0, 0.01f, 0), identityRotation()), 0.01f, 1e-3f);
}

TEST(Rotation, SlerpTakesTheShortArcAndClamps) {
  const Quat start = identityRotation();
  const Quat yaw90 = rotationFromEuler(0, 90, 0);
  EXPECT_TRUE(sameRotation(slerp(start, yaw90, 0.5f), rotationFromEuler(0, 45, 0)));
  // The negated end has a negative dot product with the start, so its sign must be flipped or the
  // path takes the long arc.
  EXPECT_TRUE(sameRotation(slerp(start, -yaw90, 0.5f), rotationFromEuler(0, 45, 0)));
  // Halfway between 10 and 350 is 0, across the wrap, not 180.
  EXPECT_TRUE(
      sameRotation(slerp(rotationFromEuler(0, 10, 0), rotationFromEuler(0, 350, 0), 0.5f), start));
  EXPECT_TRUE(sameRotation(slerp(start, yaw90, 1.5f), yaw90));
  EXPECT_TRUE(sameRotation(slerp(start, yaw90, -1.0f), start));
  EXPECT_TRUE(sameRotation(slerpUnclamped(start, yaw90, 2.0f), rotationFromEuler(0, 180, 0)));
  // The ends are so close that the sine slerp divides by is tiny, yet ten times the turn must
  // still reach 5 degrees.
  EXPECT_TRUE(sameRotation(slerpUnclamped(start, rotationFromEuler(0, 0.5f, 0), 10.0f),
                           rotationFromEuler(0, 5, 0)));
}

TEST(Rotation, RotateTowardsStepsAndStops) {
  const Quat target = rotationFromEuler(0, 90, 0);
  EXPECT_TRUE(
      sameRotation(rotateTowards(identityRotation(), target, 30), rotationFromEuler(0, 30, 0)));
  // Only 90 degrees remain, so a step of 120 stops at the target.
  EXPECT_TRUE(sameRotation(rotateTowards(identityRotation(), target, 120), target));
  // The angle left is zero, so turning the step into a fraction must not divide by it.
  EXPECT_TRUE(sameRotation(rotateTowards(target, target, 5), target));
}

}  // namespace
}  // namespace sc
