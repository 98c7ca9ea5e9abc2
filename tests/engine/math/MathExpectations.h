/*
 * Turns a mismatch between vectors, rotations or Euler triples into a message holding both values,
 * so a test can wrap the call in EXPECT_TRUE and still show what differed. The comparisons return
 * a gtest AssertionResult, and the describe overloads supply the text for it and for SCOPED_TRACE
 * labels. Tolerances follow what is compared: distance, quaternion dot product or degrees.
 */
#pragma once
// Comparisons for math values that print both sides when they fail.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/math/MathUtil.h"
#include "engine/math/Types.h"

namespace sc::testing {

inline std::string describe(const Vec3& v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

inline std::string describe(const Quat& q) {
  std::ostringstream out;
  out << "quat(w " << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
  return out.str();
}

inline ::testing::AssertionResult near(const Vec3& actual, const Vec3& expected,
                                       float tolerance = 1e-4f) {
  // The tolerance bounds the length of the difference, not each component: 1e-4 off on two axes is
  // about 1.41e-4 and fails the default.
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << describe(actual) << " is not within " << tolerance << " of " << describe(expected);
}

// q and -q are the same rotation.
inline ::testing::AssertionResult sameRotation(const Quat& actual, const Quat& expected,
                                               float tolerance = 1e-5f) {
  // For unit quaternions the dot is the cosine of half the angle between them, so the default lets
  // about half a degree through.
  if (std::fabs(glm::dot(actual, expected)) >= 1.0f - tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << describe(actual) << " is not the rotation " << describe(expected);
}

// Euler angles compared modulo 360.
inline ::testing::AssertionResult sameAngles(const Vec3& actual, const Vec3& expected,
                                             float toleranceDegrees = 1e-2f) {
  for (int i = 0; i < 3; ++i) {
    // Wrapping first makes 359.995 and 0 differ by 0.005, which passes.
    if (std::fabs(deltaAngle(actual[i], expected[i])) > toleranceDegrees) {
      return ::testing::AssertionFailure()
             << "angles " << describe(actual) << " differ from " << describe(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace sc::testing
