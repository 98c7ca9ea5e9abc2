/*
 * Covers tweens that drive transforms, and values reached through getters and setters: local and
 * world moves, rotations, punches, shakes, paths and fades. Most tests start a tween, step the
 * world and compare the transform midway and at the end, since the end alone can hide a wrong way
 * of getting there. Where the shape of the motion matters, finer steps are used and extremes or
 * whole trails are collected.
 */
#include "TweenFixture.h"

#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <vector>

namespace sc {
namespace {

float yaw(const Transform& t) { return t.eulerAngles().y; }

TEST_F(TweenTest, LocalTweensWorkInTheParentsSpace) {
  Transform& parent = makeObject("parent", {10, 0, 0});
  parent.setLocalScale({2, 2, 2});
  Transform& child = world.createObject("child", &parent).transform();
  // Both moves run over the same second, so the child's world position depends on where the parent
  // ends: 0 + 2 * 1 in x with the parent's scale of 2, and 5 in y.
  tweens.moveLocalTo(child, {1, 0, 0}, 1.0f);
  auto world_move = tweens.moveTo(parent, {0, 5, 0}, 1.0f);
  steps(4);
  EXPECT_EQ(child.localPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(child.position(), Vec3(2, 5, 0));
  EXPECT_FALSE(world_move.isActive());
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessSpinningByAngles) {
  Transform& shortest = makeObject("shortest");
  Transform& perAngle = makeObject("perAngle");
  Transform& spinner = makeObject("spinner");
  tweens.rotateTo(shortest, rotationFromEuler(0, 270, 0), 1.0f).setEase(Ease::Linear);
  tweens.rotateToEuler(perAngle, {0, 270, 0}, 1.0f).setEase(Ease::Linear);
  tweens.rotateToEuler(spinner, {0, 360, 0}, 1.0f).setEase(Ease::Linear).setRelative();
  steps(2);
  // The short way is -90 degrees in all, so halfway is -45, which reads as 315.
  EXPECT_NEAR(yaw(shortest), 315.0f, 1e-3f) << "-45 degrees: the short way to 270 is backwards";
  EXPECT_NEAR(yaw(perAngle), 315.0f, 1e-3f);
  // Relative angles are not shortened: half of 360 is 180. The midpoint has to show this, because
  // a full turn ends where it began.
  EXPECT_NEAR(yaw(spinner), 180.0f, 1e-3f);
  steps(2);
  EXPECT_NEAR(angleBetween(shortest.rotation(), rotationFromEuler(0, 270, 0)), 0.0f, 1e-2f);
  EXPECT_NEAR(angleBetween(spinner.rotation(), identityRotation()), 0.0f, 1e-2f);
}

TEST_F(TweenTest, PunchSwingsBothWaysAndSettlesWhereItStarted) {
  Transform& t = makeObject("punched", {1, 2, 3});
  Transform& stiff = makeObject("stiff");
  tweens.punch(t, TransformPart::Position, {0, 1, 0}, 1.0f, 4, 1.0f).setEase(Ease::Linear);
  tweens.punch(stiff, TransformPart::Scale, {1, 1, 1}, 1.0f, 4, 0.0f).setEase(Ease::Linear);
  // Offsets from the starting height of 2, sampled over 40 steps that span the whole second.
  float highest = 0, lowest = 0, smallestScale = 1;
  for (int i = 0; i < 40; ++i) {
    world.step(1.0f / 40.0f);
    highest = std::max(highest, t.localPosition().y - 2.0f);
    lowest = std::min(lowest, t.localPosition().y - 2.0f);
    smallestScale = std::min(smallestScale, stiff.localScale().x);
    // The punch has no x part, so x must not move.
    EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
  }
  EXPECT_GT(highest, 0.8f);
  EXPECT_LE(highest, 1.0f);
  EXPECT_LT(lowest, -0.5f) << "elasticity 1 swings back past the start";
  EXPECT_GE(smallestScale, 1.0f) << "elasticity 0 never goes below the start";
  EXPECT_EQ(t.localPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(stiff.localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, ShakeStaysWithinStrengthReturnsAndRepeatsWithTheSameSeed) {
  // Each run has a world of its own, so the seed is the only thing that differs between trails.
  auto run = [](std::uint64_t seed) {
    World w;
    w.random().seed(seed);
    Transform& t = w.createObject("shaken").transform();
    w.system<TweenSystem>().shake(t, TransformPart::Position, {1, 0.5f, 0}, 1.0f, 10, 90.0f);
    std::vector<Vec3> trail;
    // 20 steps of 0.05 s cover the whole shake, so the last point must be back at rest.
    for (int i = 0; i < 20; ++i) {
      w.step(0.05f);
      trail.push_back(t.localPosition());
    }
    return trail;
  };
  const std::vector<Vec3> first = run(7);
  // Compared exactly: the same seed has to give the same positions, not merely similar ones.
  EXPECT_EQ(first, run(7));
  EXPECT_NE(first, run(8));
  for (const Vec3& p : first) {
    EXPECT_LE(std::abs(p.x), 1.0f);
    EXPECT_LE(std::abs(p.y), 0.5f);
    EXPECT_EQ(p.z, 0.0f);
  }
  // The limits above would also hold for a shake that hardly moves; this asks for more than 5 of
  // the 20 points to be clearly away from the start.
  EXPECT_GT(std::count_if(first.begin(), first.end(), [](Vec3 p) { return glm::length(p) > 0.2f; }), 5);
  EXPECT_EQ(first.back(), Vec3(0.0f));
}

TEST_F(TweenTest, ShakingRotationComesBackToTheStartingRotation) {
  Transform& t = makeObject();
  t.setLocalEulerAngles({0, 30, 0});
  const Quat start = t.localRotation();
  tweens.shake(t, TransformPart::Rotation, {0, 0, 20}, 0.5f);
  // The shake lasts two steps, so this looks at it halfway.
  steps(1);
  EXPECT_GT(angleBetween(t.localRotation(), start), 0.5f);
  steps(1);
  EXPECT_NEAR(angleBetween(t.localRotation(), start), 0.0f, 1e-3f);
}

TEST_F(TweenTest, PathPassesThroughItsPointsAtAnEvenSpeedFacingAhead) {
  Transform& t = makeObject("walker", {0, 0, 0});
  const std::vector<Vec3> points{{0, 0, 10}, {10, 0, 10}, {10, 0, 20}};
  auto handle = tweens.followPath(t, points, 2.0f, {.orientToPath = true}).setEase(Ease::Linear);
  std::vector<float> stepLengths;
  // Starts far beyond any real distance, so the first sample replaces it.
  std::vector<float> closest(points.size(), 1e9f);
  Vec3 previous = t.position();
  for (int i = 0; i < 200; ++i) {
    world.step(0.01f);
    const Vec3 p = t.position();
    stepLengths.push_back(glm::length(p - previous));
    for (std::size_t k = 0; k < points.size(); ++k) closest[k] = std::min(closest[k], glm::length(p - points[k]));
    // Compares the facing with the direction of the last step; a dot product near 1 means they
    // agree.
    if (i == 20) {
      EXPECT_GT(glm::dot(t.forward(), glm::normalize(p - previous)), 0.99f);
    }
    previous = p;
  }
  for (float c : closest) EXPECT_LT(c, 0.1f);
  world.step(0.01f);  // hundredths add up to a little under 2 s
  EXPECT_EQ(t.position(), points.back());
  // The extra step above is left out of the lengths: it covers only a tiny remainder and would
  // ruin the ratio.
  const auto [shortest, longest] = std::minmax_element(stepLengths.begin(), stepLengths.end());
  EXPECT_LT(*longest / *shortest, 1.1f) << "even speed along the curve";
  EXPECT_FALSE(handle.isActive());
}

TEST_F(TweenTest, ValueTweensDriveAnyTypeThroughTheirSetter) {
  GameObject& owner = world.createObject("owner");
  int count = 0;
  Vec2 offset{0, 0};
  Color tint{1, 0, 0, 1};
  float fill = 1.0f;
  std::vector<float> handed;
  tweens.tweenValue<int>(owner, [&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).setEase(Ease::Linear);
  tweens.tweenValue<Vec2>(owner, [&] { return offset; }, [&](Vec2 v) { offset = v; }, {4, -4}, 1.0f)
      .setEase(Ease::Linear);
  tweens.fadeTo(owner, [&] { return tint; }, [&](Color c) { tint = c; }, 0.0f, 1.0f).setEase(Ease::Linear);
  // Relative, so 0.5 is added to the starting 1 and the tween ends at 1.5.
  tweens.tweenValue<float>(owner, [&] { return fill; }, [&](float v) { fill = v; }, 0.5f, 1.0f).setRelative();
  tweens.tweenBetween(owner, 2.0f, 3.0f, 1.0f, [&](float v) { handed.push_back(v); }).setEase(Ease::Linear);

  steps(1);
  tint.g = 0.5f;  // someone else changes the colour meanwhile; the fade keeps it
  steps(1);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(offset, Vec2(2, -2));
  // Halfway, the fade has taken alpha from 1 to 0.5 and left the changed green alone, so it must
  // read the current colour rather than write back the one it started with.
  EXPECT_EQ(tint, Color(1, 0.5f, 0, 0.5f));
  steps(2);
  EXPECT_EQ(count, 10);
  EXPECT_FLOAT_EQ(fill, 1.5f);
  // One call per step, beginning with the first step's 2.25; the start value 2 is not handed over.
  EXPECT_EQ(handed, (std::vector<float>{2.25f, 2.5f, 2.75f, 3.0f}));
}

}  // namespace
}  // namespace sc
