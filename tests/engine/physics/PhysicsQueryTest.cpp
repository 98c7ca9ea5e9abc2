/*
 * Places colliders at known spots and checks what rays, sphere casts and overlap queries find.
 * RayRange and OverlapRange build the shared layouts in their constructors, and each test makes
 * its own copy, so moving or disabling a collider does not affect another test. Hits are compared
 * by object name, which keeps the tables readable, and then by distances worked out from the
 * shapes. Layer masks and the trigger rule decide which colliders a query may report.
 */
#include "PhysicsScene.h"

#include <optional>

namespace sc {
namespace {

using testing::nameOf;
using testing::near;

// Along +z from the origin: a trigger, then a box, a sphere and a mesh wall, each on its own layer.
struct RayRange : testing::PhysicsScene {
  RayRange() {
    box("trigger", {0, 0, 2}, Vec3(1.0f), 0).getComponent<BoxCollider>()->setTrigger(true);
    box("box", {0, 0, 4}, Vec3(1.0f), 1);
    sphere("sphere", {0, 0, 8}, 0.5f, 2);
    GameObject& wall = object("wall", {0, 0, 12}, 3);
    wall.addComponent<MeshCollider>(std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
                                    std::vector<int>{0, 1, 2, 0, 2, 3});
  }
};

TEST(PhysicsQueries, RaycastHitsTheNearestColliderTheMaskAndTriggerRuleAllow) {
  struct Case {
    int mask;
    QueryTriggers triggers;
    const char* expected;
    float distance;
  };
  // Distances run to the near surface: the trigger at 2 and the box at 4 are half a unit deep on
  // that side, giving 1.5 and 3.5, and the sphere gives 8 - 0.5. The wall is flat, so its distance
  // is its z.
  const Case cases[] = {
      {kAllLayers, QueryTriggers::Collide, "trigger", 1.5f}, {kAllLayers, QueryTriggers::Ignore, "box", 3.5f},
      {~layerBit(1), QueryTriggers::Ignore, "sphere", 7.5f}, {layerBit(3), QueryTriggers::Collide, "wall", 12.0f},
      {layerBit(5), QueryTriggers::Collide, "(none)", 0.0f},
  };
  RayRange range;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::optional<RaycastHit> hit = range.physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, c.mask, c.triggers);
    // A miss passes nullptr, and the last row counts on nameOf turning that into "(none)".
    EXPECT_EQ(nameOf(hit ? hit->collider.get() : nullptr), c.expected);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_TRUE(near(hit->point, {0, 0, c.distance}, 1e-3f));
    // The normal faces back along the ray. That includes the wall, although the cross product of
    // its triangle edges points to +z.
    EXPECT_TRUE(near(hit->normal, {0, 0, -1}, 1e-3f));
  }
}

TEST(PhysicsQueries, RaycastStopsAtItsDistanceAndRaycastAllListsEveryHitNearestFirst) {
  RayRange range;
  // The nearest surface is at 1.5, beyond the distance of 1.
  EXPECT_FALSE(range.physics.raycast({0, 0, 0}, {0, 0, 1}, 1.0f));

  // The direction has length 5 and no maximum distance is given, so the length must not act as a
  // limit: the wall is 12 away.
  const std::vector<RaycastHit> hits = range.physics.raycastAll({0, 0, 0}, {0, 0, 5});
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(nameOf(h.collider.get()));
  EXPECT_EQ(names, (std::vector<std::string>{"trigger", "box", "sphere", "wall"}));
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST(PhysicsQueries, SphereCastStopsWhereTheSphereTouches) {
  RayRange range;
  const auto hit = range.physics.sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100.0f, kAllLayers, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(nameOf(hit->collider.get()), "box");
  // The distance is how far the centre travels: it stops at 3.5 - 0.5 = 3, while the contact point
  // lies on the box face at 3.5.
  EXPECT_NEAR(hit->distance, 3.0f, 0.02f);
  EXPECT_NEAR(hit->point.z, 3.5f, 0.02f);
}

TEST(PhysicsQueries, StaticCollidersFollowTheirTransformAndLeaveWhenDisabled) {
  RayRange range;
  GameObject& box = *range.world.findObject("box");
  box.transform().setPosition({0, 0, 6});
  // The step comes before the query so that the moved collider has reached the simulation.
  range.run(1);
  auto hit = range.physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(nameOf(hit->collider.get()), "box");
  EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);

  box.getComponent<BoxCollider>()->setEnabled(false);
  // No step runs after disabling the collider, so it has to leave the queries at once.
  hit = range.physics.raycast({0, 0, 0}, {0, 0, 1}, 100.0f, kAllLayers, QueryTriggers::Ignore);
  EXPECT_EQ(nameOf(hit ? hit->collider.get() : nullptr), "sphere");
}

TEST(PhysicsQueries, HitsNameTheColliderOfABodyAndItsBody) {
  testing::PhysicsScene scene;
  GameObject& boat = scene.kinematicBall("boat", {0, 0, 10});
  GameObject& fin = scene.world.createObject("fin", &boat.transform());
  fin.transform().setLocalPosition({3, 0, 0});
  // The fin has a collider but no body, so it must count as part of the boat, its parent, while
  // hits still name the fin.
  fin.addComponent<BoxCollider>(Vec3(1.0f));
  auto* body = boat.getComponent<RigidBody>();

  const auto onFin = scene.physics.raycast({3, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(onFin);
  EXPECT_EQ(nameOf(onFin->collider.get()), "fin");
  EXPECT_EQ(onFin->collider->attachedBody(), body);
  // The local offset puts the fin at (3, 0, 10), and half its depth brings the hit to 9.5.
  EXPECT_NEAR(onFin->distance, 9.5f, 1e-3f);

  const auto onHull = scene.physics.raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(onHull);
  EXPECT_EQ(nameOf(onHull->collider.get()), "boat");
  EXPECT_EQ(onHull->collider->attachedBody(), body);
}

// Around the origin with radius 1.2: shapes that touch it, one whose box (but not its shape)
// reaches in, one on layer 4 and a trigger.
struct OverlapRange : testing::PhysicsScene {
  // The capsule lies along x, and its nearest point is 1.55 - 0.4 = 1.15 away, just inside 1.2.
  // The nearest edge of "corner" passes (0.9, 0.9) in x and z, 1.27 away, so it is outside even
  // though its box overlaps the box around the query sphere.
  OverlapRange() {
    sphere("ball", {0.9f, 0, 0}, 0.5f);
    sphere("layer4", {-1.0f, 0, 0}, 0.5f, 4);
    sphere("trigger", {0, -1.1f, 0}, 0.5f).getComponent<SphereCollider>()->setTrigger(true);
    box("box", {0, 0, 1.5f}, Vec3(1.0f));
    object("capsule", {0, 1.55f, 0}).addComponent<CapsuleCollider>(0.4f, 2.0f, CapsuleCollider::Axis::X);
    box("corner", {1.4f, 0, 1.4f}, Vec3(1.0f));
  }
};

TEST(PhysicsQueries, OverlapSphereIsExactAndHonoursMaskAndTriggers) {
  struct Case {
    int mask;
    QueryTriggers triggers;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {kAllLayers, QueryTriggers::Collide, {"ball", "layer4", "trigger", "box", "capsule"}},
      {kAllLayers, QueryTriggers::Ignore, {"ball", "layer4", "box", "capsule"}},
      {~layerBit(4), QueryTriggers::Collide, {"ball", "trigger", "box", "capsule"}},
  };
  OverlapRange range;
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (Collider* collider : range.physics.overlapSphere({0, 0, 0}, 1.2f, c.mask, c.triggers))
      names.push_back(nameOf(collider));
    // The order counts as well: names must come in the order in which the objects were created.
    EXPECT_EQ(names, c.expected);
  }
  // The centres are 2.2 - 0.9 = 1.3 apart and the radii add up to 1.4, so this sphere touches
  // "ball".
  EXPECT_TRUE(range.physics.checkSphere({2.2f, 0, 0}, 0.9f));
  EXPECT_FALSE(range.physics.checkSphere({5, 5, 5}, 1.0f));
}

TEST(PhysicsQueries, BoundsFollowScaleAndRotation) {
  testing::PhysicsScene scene;
  GameObject& plank = scene.box("plank", {1, 2, 3}, {4, 1, 1});
  plank.transform().setLocalScale({1, 2, 1});
  plank.transform().setEulerAngles({0, 90, 0});
  // Scaling makes the plank 4 by 2 by 1, and the yaw of 90 swaps x and z, which gives half sizes
  // of 0.5, 1 and 2. The bounds are read without a step, so they must follow the transform
  // directly.
  const Bounds b = plank.getComponent<BoxCollider>()->bounds();
  EXPECT_TRUE(near(b.center, {1, 2, 3}, 1e-4f));
  EXPECT_TRUE(near(b.extents, {0.5f, 1.0f, 2.0f}, 1e-4f));
}

}  // namespace
}  // namespace sc
