/*
 * Checks predicted flight paths against the closed-form parabola, which serves as an independent
 * reference. Range lays a wide floor on its own layer and sets up one predictor; predict then
 * fills the points and the hit that the tests read afterwards. The launch solver is checked twice,
 * by the formula and by flying its velocity through the predictor.
 */
#include "PhysicsScene.h"

#include "engine/core/Log.h"
#include "engine/physics/TrajectoryPredictor.h"

namespace sc {
namespace {

using testing::near;

const Vec3 kGravity{0, -9.81f, 0};

Vec3 parabola(Vec3 start, Vec3 velocity, float t) { return start + velocity * t + 0.5f * kGravity * t * t; }

// Ground whose top is at y = 0, on layer 3, and a predictor stepping 0.02 s.
struct Range : testing::PhysicsScene {
  // The base class is built first, so object() can already be used to initialise the reference
  // member.
  Range() : predictor(object("thrower", {0, 0, 0}).addComponent<TrajectoryPredictor>()) {
    box("ground", {0, -0.5f, 0}, {200, 1, 200}, 3);
    predictor.setTimeStep(0.02f);
    predictor.setMaxSteps(300);
  }
  TrajectoryPredictor& predictor;
};

TEST(TrajectoryPredictor, PointsFollowTheParabolaUpToTheGroundHit) {
  Range range;
  const Vec3 start{0, 1, 0};
  const Vec3 velocity{3, 5, 2};
  ASSERT_TRUE(range.predictor.predict(start, velocity, kGravity));

  const std::vector<Vec3>& points = range.predictor.points();
  ASSERT_GE(points.size(), 3u);
  // Leaves out the last point, which is the ground hit and falls between two time steps.
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    ASSERT_TRUE(near(points[i], parabola(start, velocity, 0.02f * static_cast<float>(i)), 1e-4f)) << "point " << i;

  // Where the parabola meets y = 0: 1 + 5t - 4.905t^2 = 0.
  const float landing = (5.0f + std::sqrt(25.0f + 4.0f * 4.905f)) / (2.0f * 4.905f);
  const RaycastHit& hit = *range.predictor.hit();
  EXPECT_EQ(testing::nameOf(hit.collider.get()), "ground");
  EXPECT_TRUE(near(hit.point, parabola(start, velocity, landing), 0.01f));
  EXPECT_EQ(points.back(), hit.point);
}

TEST(TrajectoryPredictor, MissesWhatItsMaskLeavesOut) {
  Range range;
  range.predictor.setLayerMask(~layerBit(3));
  range.predictor.setMaxTime(2.0f);
  EXPECT_FALSE(range.predictor.predict({0, 1, 0}, {3, 5, 2}, kGravity));
  EXPECT_FALSE(range.predictor.hit());
  // 2 s / 0.02 s gives 100 steps plus the start. The time limit ends the path before the 300
  // steps, or 6 s, are used up.
  EXPECT_EQ(range.predictor.points().size(), 101u) << "the start and one point per step";
}

TEST(TrajectoryPredictor, SolvedLaunchVelocityLandsOnTheTarget) {
  struct Case {
    Vec3 start;
    Vec3 target;
    float flightTime;
  };
  // The targets lie at y = 0, the top of the ground, so the ground hit should be the target
  // itself. The first case needs a velocity of about (3.33, 5.05, 5).
  const Case cases[] = {
      {{0, 1, 0}, {4, 0, 6}, 1.2f},
      {{-2, 3, 1}, {-2, 0, 12}, 0.6f},
      {{5, 0.5f, 5}, {0, 0, 0}, 2.0f},
  };
  Range range;
  for (const Case& c : cases) {
    const Vec3 velocity = TrajectoryPredictor::launchVelocity(c.start, c.target, kGravity, c.flightTime);
    EXPECT_TRUE(near(parabola(c.start, velocity, c.flightTime), c.target, 1e-4f));
    ASSERT_TRUE(range.predictor.predict(c.start, velocity, kGravity));
    EXPECT_TRUE(near(range.predictor.hit()->point, c.target, 0.02f));
  }
}

TEST(TrajectoryPredictor, NoFlightTimeGivesNoVelocity) {
  log::Capture capture;
  EXPECT_EQ(TrajectoryPredictor::launchVelocity({0, 0, 0}, {1, 0, 0}, kGravity, 0.0f), Vec3(0.0f));
  EXPECT_TRUE(capture.contains("positive flight time"));
}

}  // namespace
}  // namespace sc
