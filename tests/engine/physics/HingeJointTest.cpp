/*
 * Runs bodies joined by hinges in a small physics scene and reads the results from both the joint
 * and the transforms. A test adds the colliders and bodies, sets up the hinge, confirms that it is
 * connected, and then steps the scene. Constraints are solved approximately, so positions and
 * angles are given some slack.
 */
#include "PhysicsScene.h"

#include "engine/physics/HingeJoint.h"

#include <algorithm>

namespace sc {
namespace {

using testing::near;

TEST(PhysicsHinges, PendulumSwingsOnItsWorldAnchorWithinItsLimits) {
  struct Case {
    const char* name;
    bool limited;
    float lowestMaxAngle;
    float highestMaxAngle;
  };
  // The lower bound proves that the bob swung at all; the upper one allows 2 degrees past the
  // limit of 10.
  const Case cases[] = {{"free", false, 30.0f, 180.0f}, {"limited to 10 degrees", true, 5.0f, 12.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::PhysicsScene scene;
    GameObject& bob = scene.sphere("bob", {0, 0, 0}, 0.25f);
    auto& body = bob.addComponent<RigidBody>();
    auto& hinge = bob.addComponent<HingeJoint>();
    // The anchor is local to the bob, which starts at the origin, so it is pinned to the world
    // point (0, 2, 0).
    hinge.setAnchor({0, 2, 0});
    hinge.setAxis({0, 0, 1});
    if (c.limited) hinge.setLimits(-10.0f, 10.0f);
    ASSERT_TRUE(hinge.isConnected());
    // The bob starts directly below its anchor and needs a sideways push to swing.
    body.setVelocity({4, 0, 0});

    float widest = 0.0f;
    for (int step = 0; step < 100; ++step) {
      scene.run(1);
      const Vec3 p = bob.transform().position();
      // The hinge acts as a rod of length 2, and its z axis keeps the bob in the plane z = 0.
      EXPECT_NEAR(glm::length(p - Vec3(0, 2, 0)), 2.0f, 0.05f) << "step " << step;
      EXPECT_NEAR(p.z, 0.0f, 1e-3f) << "step " << step;
      widest = std::max(widest, std::fabs(hinge.angle()));
    }
    EXPECT_GT(widest, c.lowestMaxAngle);
    EXPECT_LT(widest, c.highestMaxAngle);
  }
}

TEST(PhysicsHinges, ConnectedBodiesStayTogetherWhileOneIsMoved) {
  testing::PhysicsScene scene;
  GameObject& post = scene.box("post", {0, 0, 0}, Vec3(1.0f));
  auto& postBody = post.addComponent<RigidBody>();
  // A kinematic post goes where movePosition puts it, so the door cannot drag it out of place.
  postBody.setKinematic(true);
  GameObject& door = scene.box("door", {1, 0, 0}, Vec3(1.0f));
  door.addComponent<RigidBody>();
  auto& hinge = door.addComponent<HingeJoint>();
  hinge.setConnectedBody(&postBody);
  // The door's centre is at x = 1, so this is the point x = 0.5, where its face meets the post's.
  hinge.setAnchor({-0.5f, 0, 0});
  hinge.setAxis({0, 1, 0});
  ASSERT_TRUE(hinge.isConnected());

  for (int step = 1; step <= 50; ++step) {
    postBody.movePosition({0, 0, 0.02f * static_cast<float>(step)});
    scene.run(1);
    // The hinge point is computed once from each body; a gap between the two is joint error.
    EXPECT_TRUE(
        near(door.transform().transformPoint({-0.5f, 0, 0}), post.transform().transformPoint({0.5f, 0, 0}), 0.05f))
        << "step " << step;
  }
  // Shows that the post really travelled, since two bodies at rest would also stay together.
  EXPECT_GT(post.transform().position().z, 0.9f);
}

TEST(PhysicsHinges, MotorTurnsTheBodyAtItsSpeed) {
  testing::PhysicsScene scene;
  GameObject& wheel = scene.box("wheel", {0, 0, 0}, {2, 0.2f, 2});
  wheel.addComponent<RigidBody>().setUseGravity(false);
  auto& hinge = wheel.addComponent<HingeJoint>();
  hinge.setAxis({0, 1, 0});
  // 90 degrees per second for half a second gives the 45 expected below.
  hinge.setMotor(90.0f, 100.0f);
  scene.runSeconds(0.5f);
  EXPECT_NEAR(std::fabs(hinge.angle()), 45.0f, 5.0f);
  // Measured from the transform, so a joint that only reported an angle without turning the body
  // would fail.
  EXPECT_NEAR(std::fabs(glm::degrees(glm::angle(wheel.transform().rotation()))), 45.0f, 5.0f);
}

TEST(PhysicsHinges, WaitsForItsBodiesAndLetsGoWhenOneLeaves) {
  testing::PhysicsScene scene;
  GameObject& post = scene.box("post", {0, 0, 0}, Vec3(1.0f));
  GameObject& door = scene.box("door", {1, 0, 0}, Vec3(1.0f));
  door.addComponent<RigidBody>();
  auto& hinge = door.addComponent<HingeJoint>();
  auto& postBody = post.addComponent<RigidBody>();
  // The hinge is given a disabled body and has to wait; enabling that body later must connect it
  // with no further call on the hinge.
  postBody.setEnabled(false);
  hinge.setConnectedBody(&postBody);
  EXPECT_FALSE(hinge.isConnected());

  postBody.setEnabled(true);
  EXPECT_TRUE(hinge.isConnected());
  scene.world.destroy(post);
  scene.run(1);
  EXPECT_FALSE(hinge.isConnected());
  // These steps have no expectation of their own: they exercise the simulation after the connected
  // body has gone.
  scene.run(5);
}

}  // namespace
}  // namespace sc
