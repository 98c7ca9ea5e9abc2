// The autoplayer's judgement of where to throw: the arc it expects and the cluster it picks.

#include "app/CastPlanner.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using sc::CastCandidate;
using sc::CastPlanner;
using sc::CastReach;
using sc::Vec2;
using sc::Vec3;

// The fisherman's net in hand over the beach, the base rope and net.
CastReach baseReach() {
  CastReach reach;
  reach.netStart = {-0.4f, 0.5f, -1.9f};
  reach.ropeLength = 9.0f;
  reach.catchRadius = 1.25f;
  return reach;
}

// A fish under the point where a net landing at (x, z) holds it.
Vec3 fishFor(float x, float z) { return {x, -0.8f, z + 0.5f}; }

std::vector<CastCandidate> school(Vec3 centre, int count, float worth = 3.0f) {
  std::vector<CastCandidate> fish;
  for (int i = 0; i < count; ++i) {
    const float offset = 0.15f * static_cast<float>(i % 3) - 0.15f;
    fish.push_back({centre + Vec3(offset, 0.0f, 0.1f * static_cast<float>(i / 3)), worth});
  }
  return fish;
}

TEST(CastPlannerTest, TheArcOfALaunchSpeedCarriesAsFarAsTheBallisticFormulaSays) {
  const CastPlanner planner(baseReach());
  // Launched at 45 degrees from 0.5 above the water: t = (L + sqrt(L^2 + 2 g h)) / g, range L t.
  EXPECT_NEAR(planner.rangeOf(9.0f), 9.0f * (9.0f + std::sqrt(81.0f + 9.81f)) / 9.81f, 1e-3f);
  EXPECT_NEAR(planner.rangeOf(0.0f), 0.0f, 1e-6f);
  EXPECT_LT(planner.rangeOf(4.0f), planner.rangeOf(5.0f));
}

TEST(CastPlannerTest, TheAimForAPointInReachLandsOnItAndAFartherPointGetsTheWholeRope) {
  const CastPlanner planner(baseReach());
  for (const Vec3 point : {Vec3(0.0f, 0.0f, 4.0f), Vec3(-5.0f, 0.0f, 8.0f), Vec3(3.0f, 0.0f, 12.0f)}) {
    const Vec3 landing = planner.landingOf(planner.aimFor(point));
    EXPECT_NEAR(landing.x, point.x, 1e-3f) << point.z;
    EXPECT_NEAR(landing.z, point.z, 1e-3f) << point.z;
    EXPECT_TRUE(planner.reachable(point)) << point.z;
  }
  const Vec2 far = planner.aimFor({0.0f, 0.0f, 40.0f});
  EXPECT_NEAR(glm::length(far), 9.0f, 1e-3f);
  EXPECT_FALSE(planner.reachable({0.0f, 0.0f, 40.0f}));
}

TEST(CastPlannerTest, PointsBehindTheFishermanOnTheBeachOrSoCloseThatTheCircleShrinksAreOutOfReach) {
  const CastPlanner planner(baseReach());
  EXPECT_FALSE(planner.reachable({0.0f, 0.0f, -4.0f}));
  // Sideways along the beach, short of the water that begins at z = 0.
  EXPECT_FALSE(planner.reachable({5.0f, 0.0f, -1.0f}));
  // An aim one unit forward lies in the zone that shrinks the circle.
  EXPECT_FALSE(planner.reachable(planner.landingOf({0.0f, 1.0f})));
  EXPECT_TRUE(planner.reachable(planner.landingOf({0.0f, 4.0f})));
}

TEST(CastPlannerTest, TheLandingChosenHoldsTheDensestReachableCluster) {
  const CastPlanner planner(baseReach());
  struct Case {
    const char* what;
    std::vector<CastCandidate> fish;
    Vec3 expected;
  };
  const Vec3 near = fishFor(-3.0f, 4.0f);
  const Vec3 dense = fishFor(3.0f, 6.0f);
  const Vec3 beyond = fishFor(0.0f, 30.0f);
  auto join = [](std::vector<CastCandidate> a, const std::vector<CastCandidate>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Case> cases{
      {"five beat two", join(school(near, 2), school(dense, 5)), dense},
      {"out of reach does not count", join(school(near, 2), school(beyond, 9)), near},
      {"a fish too big for the net spoils its cluster",
       join(join(school(near, 2), school(dense, 3)), {{dense, -4.0f}}), near},
  };
  for (const Case& c : cases) {
    const std::optional<Vec3> landing = planner.bestLanding(c.fish);
    ASSERT_TRUE(landing) << c.what;
    // The catch sphere sits half a unit beyond the landing point.
    EXPECT_LT(glm::distance(Vec2(landing->x, landing->z + 0.5f), Vec2(c.expected.x, c.expected.z)), 0.4f) << c.what;
  }
}

TEST(CastPlannerTest, NothingWorthHavingInReachGivesNoLanding) {
  const CastPlanner planner(baseReach());
  EXPECT_FALSE(planner.bestLanding({}));
  EXPECT_FALSE(planner.bestLanding(school(fishFor(0.0f, 6.0f), 4, -4.0f)));
  EXPECT_FALSE(planner.bestLanding(school(fishFor(0.0f, 30.0f), 4)));
}

TEST(CastPlannerTest, TheEmptiestLandingCatchesNothingAndIsInReach) {
  const CastPlanner planner(baseReach());
  std::vector<CastCandidate> fish = school(fishFor(-3.0f, 5.0f), 6);
  const std::vector<CastCandidate> more = school(fishFor(3.0f, 8.0f), 6);
  fish.insert(fish.end(), more.begin(), more.end());
  const Vec3 landing = planner.emptiestLanding(fish);
  EXPECT_EQ(planner.worthAt(landing, fish), 0.0f);
  EXPECT_TRUE(planner.reachable(landing));
}

}  // namespace
