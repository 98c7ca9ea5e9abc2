/*
 * Checks how rigid bodies move and how they share their pose with the transform. A test builds a
 * small scene, adds a body, runs fixed steps and reads the result from the body, the transform or
 * both. Data flows both ways: simulated motion shows up in the transform, and a position written
 * to the transform reaches the body.
 */
#include "PhysicsScene.h"

namespace sc {
namespace {

using testing::near;

TEST(PhysicsBodies, FallUnderGravityAndWriteTheirTransform) {
  testing::PhysicsScene scene;
  GameObject& stone = scene.sphere("stone", {0, 10, 0}, 0.5f);
  auto& body = stone.addComponent<RigidBody>();
  scene.runSeconds(1.0f);

  EXPECT_NEAR(body.velocity().y, -9.81f, 0.01f);
  // Bullet integrates velocity first, so the drop runs ahead of g t^2 / 2 by g t dt / 2.
  EXPECT_NEAR(stone.transform().position().y, 10.0f - 0.5f * 9.81f, 9.81f * scene.fixedStep());
  EXPECT_TRUE(near(stone.transform().position(), body.position(), 1e-5f));
}

TEST(PhysicsBodies, ComeToRestOnTheGround) {
  testing::PhysicsScene scene;
  // Centred at -0.5 and 1 high, the ground has its top at y = 0, so a unit crate rests with its
  // centre at 0.5.
  scene.box("ground", {0, -0.5f, 0}, {10, 1, 10});
  GameObject& crate = scene.box("crate", {0, 2, 0}, Vec3(1.0f));
  crate.addComponent<RigidBody>();
  scene.runSeconds(3.0f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsBodies, ConstraintMaskFreezesTheChosenAxes) {
  const int cases[] = {
      RigidBody::kUnlocked,
      RigidBody::kLockPositionY,
      RigidBody::kLockPositionX | RigidBody::kLockPositionZ,
      RigidBody::kLockRotationX,
      RigidBody::kLockRotationY | RigidBody::kLockRotationZ,
      RigidBody::kLockAll,
  };
  for (int mask : cases) {
    SCOPED_TRACE(mask);
    testing::PhysicsScene scene;
    GameObject& ball = scene.sphere("ball", {0, 0, 0}, 0.5f);
    auto& body = ball.addComponent<RigidBody>();
    body.setConstraints(mask);
    // Motion is asked for on all axes, so one that still reads exactly zero was held by the mask.
    body.setVelocity({1, 1, 1});
    body.setAngularVelocity({1, 1, 1});
    scene.run(20);

    const Vec3 position = ball.transform().position();
    const Vec3 spin = body.angularVelocity();
    for (int axis = 0; axis < 3; ++axis) {
      // Shifting the X bit works only while the Y and Z bits follow it in order: axis 1 has to
      // give kLockPositionY.
      const bool positionFrozen = (mask & (RigidBody::kLockPositionX << axis)) != 0;
      const bool rotationFrozen = (mask & (RigidBody::kLockRotationX << axis)) != 0;
      EXPECT_EQ(position[axis] == 0.0f, positionFrozen) << "position axis " << axis;
      EXPECT_EQ(spin[axis] == 0.0f, rotationFrozen) << "rotation axis " << axis;
    }
  }
}

TEST(PhysicsBodies, SpinIsHeldToTheMaximum) {
  testing::PhysicsScene scene;
  auto& body = scene.sphere("top", {0, 0, 0}, 0.5f).addComponent<RigidBody>();
  body.setUseGravity(false);
  body.setMaxAngularVelocity(2.0f);
  body.setAngularVelocity({0, 10, 0});
  scene.run(1);
  EXPECT_NEAR(glm::length(body.angularVelocity()), 2.0f, 1e-3f);
}

TEST(PhysicsBodies, KinematicMovesArriveAndSetTransformsTeleport) {
  testing::PhysicsScene scene;
  GameObject& paddle = scene.kinematicBall("paddle", {0, 0, 0});
  auto& kinematic = *paddle.getComponent<RigidBody>();
  kinematic.movePosition({1, 0, 0});
  scene.run(1);
  EXPECT_TRUE(near(paddle.transform().position(), {1, 0, 0}, 1e-5f));

  GameObject& stone = scene.sphere("stone", {5, 0, 0}, 0.5f);
  auto& dynamic = stone.addComponent<RigidBody>();
  dynamic.setUseGravity(false);
  dynamic.setVelocity({0, 0, 1});
  // The teleport must keep the velocity: one step at 1 unit per second takes the body from z = 0
  // to z = fixedStep().
  stone.transform().setPosition({5, 3, 0});
  scene.run(1);
  EXPECT_TRUE(near(dynamic.position(), {5, 3, scene.fixedStep()}, 1e-4f));
}

}  // namespace
}  // namespace sc
