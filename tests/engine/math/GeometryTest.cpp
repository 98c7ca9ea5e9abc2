/*
 * Checks planes, rays, boxes and the composing and splitting of transform matrices against values
 * worked out by hand. Results are mostly compared with a tolerance, because normalising and matrix
 * products round. The transform tests build on each other: composing is checked against GLM first,
 * and splitting is then checked by composing known parts and recovering them.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rotation.h"
#include "engine/math/Trs.h"

#include "MathExpectations.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace sc {
namespace {

using testing::near;
using testing::sameRotation;

TEST(Plane, RayIntersectionTable) {
  struct Case {
    Plane plane;
    Ray ray;
    std::optional<float> expected;
  };
  const Plane ground;
  const Plane tilted({0, 1, 1}, Vec3(0, 0, 5));
  // Hits are distances in world units, whatever the length of the direction given: (0, -2, 0) from
  // height 10 gives 10, not 5. The slanted ray runs at 45 degrees, hence 10 times the square root
  // of 2, and the tilted plane holds the points where y + z = 5.
  const Case cases[] = {
      {ground, Ray({0, 10, 0}, {0, -2, 0}), 10.0f},
      {ground, Ray({0, 10, 0}, {0, -1, 1}), 10.0f * std::sqrt(2.0f)},
      {ground, Ray({0, 10, 0}, {0, 1, 0}), std::nullopt},  // pointing away
      {ground, Ray({0, 10, 0}, {1, 0, 0}), std::nullopt},  // parallel
      {ground, Ray({0, -3, 0}, {0, 1, 0}), 3.0f},          // from below
      {tilted, Ray({0, 0, 0}, kForward), 5.0f},
  };
  for (const Case& c : cases) {
    const std::optional<float> hit = c.plane.intersect(c.ray);
    // Stops the test on a mismatch, so the expected value is read only when there is one.
    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    if (hit) {
      EXPECT_NEAR(*hit, *c.expected, 1e-4f);
    }
  }
  // The direction has length 5 but is followed as a unit vector: 4 along it leads from 10 down to
  // 6.
  EXPECT_TRUE(near(Ray({0, 10, 0}, {0, -5, 0}).pointAt(4.0f), {0, 6, 0}));
}

TEST(Plane, DistancesAndFallbackNormal) {
  const Plane water(kUp, Vec3(0, 2, 0));
  EXPECT_FLOAT_EQ(water.signedDistanceTo({5, 7, 1}), 5.0f);
  EXPECT_FLOAT_EQ(water.signedDistanceTo({0, -1, 0}), -3.0f);
  EXPECT_TRUE(near(water.closestPoint({5, 7, 1}), {5, 2, 1}));
  // A zero normal cannot be normalised, so the plane falls back to facing up.
  EXPECT_TRUE(near(Plane(Vec3(0), 1.0f).normal, kUp));
}

TEST(Bounds, ContainsIntersectsAndEncapsulates) {
  // The corners are passed the wrong way round and must be sorted for each axis.
  Bounds box = Bounds::fromMinMax({1, 1, 1}, {-1, -1, -1});
  EXPECT_TRUE(near(box.center, Vec3(0)));
  EXPECT_TRUE(near(box.size(), Vec3(2)));
  EXPECT_TRUE(box.contains({1, 0, -1}));  // faces count
  EXPECT_FALSE(box.contains({1.01f, 0, 0}));

  // A box is given by its centre and half its size, so this one starts at x = 1, exactly on the
  // other's face. From 2.5 it would start at 1.5 and miss.
  EXPECT_TRUE(box.intersects({{2, 0, 0}, {1, 1, 1}}));  // touching
  EXPECT_FALSE(box.intersects({{2.5f, 0, 0}, {1, 1, 1}}));
  EXPECT_TRUE(box.intersects({{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));  // inside

  box.encapsulate(Vec3(3, 0, 0));
  EXPECT_TRUE(near(box.min(), {-1, -1, -1}));
  EXPECT_TRUE(near(box.max(), {3, 1, 1}));
  // This box reaches y = 6; only the maximum may grow, as its other sides lie within the current
  // bounds.
  box.encapsulate(Bounds{{0, 5, 0}, {1, 1, 1}});
  EXPECT_TRUE(near(box.max(), {3, 6, 1}));
  EXPECT_TRUE(near(box.min(), {-1, -1, -1}));
}

TEST(Trs, ComposeMatchesTranslateRotateScale) {
  const Vec3 translation(1, 2, 3);
  const Quat rotation = rotationFromEuler(10, 20, 30);
  const Vec3 scale(2, 3, 4);
  const Mat4 expected = glm::translate(Mat4(1.0f), translation) * glm::mat4_cast(rotation) *
                        glm::scale(Mat4(1.0f), scale);
  const Mat4 matrix = composeTrs(translation, rotation, scale);
  // Compares the first three rows of each column; the bottom row is left out.
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(near(Vec3(matrix[c]), Vec3(expected[c])));
  EXPECT_TRUE(near(transformPoint(matrix, kRight), translation + rotation * Vec3(2, 0, 0)));
  // Unlike a point, a vector is rotated and scaled but not moved.
  EXPECT_TRUE(near(transformVector(matrix, kRight), rotation * Vec3(2, 0, 0)));
}

TEST(Trs, DecomposeRoundTripTable) {
  // A mirrored matrix can be split with the flip on different axes and a rotation to match. The
  // third entry comes back unchanged only when the flip is put on x.
  const TrsParts table[] = {
      {},
      {{1, -2, 3}, rotationFromEuler(30, 45, 60), {2, 3, 4}},
      {{0, 5, 0}, rotationFromEuler(0, 200, 0), {-1, 1, 1}},  // mirrored
      {{7, 0, 0}, rotationFromEuler(80, 10, 300), {0.01f, 10, 1}},
  };
  for (const TrsParts& parts : table) {
    const TrsParts back = decomposeTrs(composeTrs(parts));
    EXPECT_TRUE(near(back.translation, parts.translation));
    EXPECT_TRUE(near(back.scale, parts.scale));
    EXPECT_TRUE(sameRotation(back.rotation, parts.rotation));
  }
}

TEST(Trs, DecomposeSurvivesZeroScale) {
  const Quat rotation = rotationFromEuler(0, 90, 0);
  // The y column of the matrix is all zeros, so that axis has to be recovered from the other two
  // for the rotation to survive.
  const TrsParts flat = decomposeTrs(composeTrs({}, rotation, {1, 0, 1}));
  EXPECT_TRUE(near(flat.scale, {1, 0, 1}));
  EXPECT_TRUE(sameRotation(flat.rotation, rotation));

  // With all three axes at zero nothing of the rotation is left in the matrix. The result must be
  // the identity rather than NaN, and the translation is kept.
  const TrsParts collapsed = decomposeTrs(composeTrs({4, 0, 0}, rotation, Vec3(0)));
  EXPECT_TRUE(near(collapsed.translation, {4, 0, 0}));
  EXPECT_TRUE(near(collapsed.scale, Vec3(0)));
  EXPECT_TRUE(sameRotation(collapsed.rotation, identityRotation()));
}

}  // namespace
}  // namespace sc
