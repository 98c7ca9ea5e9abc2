/*
 * Simulates ropes and cloth, made of particles, under gravity and checks where chosen particles
 * end up. Particles are pinned to transforms or bodies, the scene runs until the motion has mostly
 * settled, and positions are then read back. Loose bounds are used for the free parts and tight
 * ones for pinned particles. The last test does not simulate: it checks the triangles and rim of
 * the cloth layouts.
 */
#include "PhysicsScene.h"

#include "engine/physics/ClothBody.h"
#include "engine/physics/RopeBody.h"

namespace sc {
namespace {

using testing::near;

// Reports a simulation that has blown up as such, before its positions are compared.
bool allFinite(const std::vector<Vec3>& points) {
  return std::all_of(points.begin(), points.end(),
                     [](const Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); });
}

TEST(PhysicsRope, HangsBetweenItsAnchorsAndSagsAlongGravity) {
  // The second gravity points along +z, so a rope that always sagged towards -y would fail.
  const Vec3 gravities[] = {{0, -9.81f, 0}, {0, 0, 9.81f}};
  for (const Vec3& gravity : gravities) {
    SCOPED_TRACE(testing::describe(gravity));
    testing::PhysicsScene scene;
    scene.physics.setGravity(gravity);
    GameObject& left = scene.object("left hand", {-2, 5, 0});
    GameObject& right = scene.object("right hand", {2, 5, 0});
    // The ends are local to the rope object and meet the two hands at x = -2 and 2. With 11
    // particles, 10 is the far end and 5 the middle.
    auto& rope = scene.object("rope", {0, 5, 0}).addComponent<RopeBody>(Vec3(-2, 0, 0), Vec3(2, 0, 0), 11);
    rope.attachToTransform(0, left.transform());
    rope.attachToTransform(10, right.transform());
    // Hands closer together than the rope is long leave it slack.
    left.transform().setPosition({-1.5f, 5, 0});
    // The hands are now 3 apart on a rope of length 4, and the pinned ends must follow them.
    right.transform().setPosition({1.5f, 5, 0});
    scene.runSeconds(3.0f);

    const std::vector<Vec3> particles = rope.particlePositions();
    ASSERT_EQ(particles.size(), 11u);
    ASSERT_TRUE(allFinite(particles));
    EXPECT_TRUE(near(particles.front(), {-1.5f, 5, 0}, 1e-3f));
    EXPECT_TRUE(near(particles.back(), {1.5f, 5, 0}, 1e-3f));
    const Vec3 sag = particles[5] - Vec3(0, 5, 0);
    // A rope folded into a straight V would hang sqrt(2^2 - 1.5^2) = 1.32 below the hands, so 0.5
    // is well within reach of a curved one.
    EXPECT_GT(glm::length(sag), 0.5f);
    // A cosine of 0.95 keeps the sag within about 18 degrees of gravity.
    EXPECT_GT(glm::dot(glm::normalize(sag), glm::normalize(gravity)), 0.95f);
  }
}

TEST(PhysicsRope, EndFollowsTheBodyItIsAttachedTo) {
  testing::PhysicsScene scene;
  GameObject& hand = scene.kinematicBall("hand", {0, 5, 0}, 0.1f);
  auto& handBody = *hand.getComponent<RigidBody>();
  auto& rope = scene.object("rope", {0, 0, 0}).addComponent<RopeBody>(Vec3(0, 5, 0), Vec3(0, 3, 0), 8);
  // The first particle starts at the hand's centre, so attaching it there does not jerk the rope.
  EXPECT_EQ(rope.attachToBody(0, handBody), 0);
  EXPECT_EQ(rope.attachToBody(8, handBody), -1) << "there is no particle 8";

  for (int step = 1; step <= 50; ++step) {
    // Small steps carry the hand from x = 0 to 1; the second that follows lets the rope catch up.
    handBody.movePosition({0.02f * static_cast<float>(step), 5, 0});
    scene.run(1);
  }
  scene.runSeconds(1.0f);
  EXPECT_TRUE(near(rope.particlePosition(0), {1, 5, 0}, 0.05f));
  // The rope is 2 long and hangs from y = 5, so its free end should be near 3.
  EXPECT_LT(rope.particlePosition(7).y, 3.5f);
}

TEST(PhysicsCloth, PatchHeldAtItsCornersStaysThereAndFallsWhereLetGo) {
  testing::PhysicsScene scene;
  GameObject& patch = scene.object("patch", {0, 3, 0});
  // Nine particles along each side make 0 and 8 the corner indexes.
  auto& cloth = patch.addComponent<ClothBody>(ClothLayout::rectangle({2, 2}, 9, 9));
  const int corners[] = {cloth.particleAt(0, 0), cloth.particleAt(8, 0), cloth.particleAt(0, 8),
                         cloth.particleAt(8, 8)};
  std::vector<Vec3> anchors;
  std::vector<int> attachments;
  for (int corner : corners) {
    // Positions are recorded before the first step, and each peg is placed exactly there, so
    // pinning does not pull on the cloth.
    anchors.push_back(cloth.particlePosition(corner));
    GameObject& peg = scene.object("peg", anchors.back());
    attachments.push_back(cloth.attachToTransform(corner, peg.transform()));
  }
  scene.runSeconds(2.0f);

  ASSERT_TRUE(allFinite(cloth.particlePositions()));
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(near(cloth.particlePosition(corners[i]), anchors[i], 1e-3f));
  // The middle must sag, or a cloth that never moved would pass the corner checks.
  EXPECT_LT(cloth.particlePosition(cloth.centerParticle()).y, 3.0f - 0.05f);

  // Attachments were stored in the order of corners, so index 3 releases particle (8, 8) and the
  // others keep holding.
  cloth.setAttachmentEnabled(attachments[3], false);
  scene.runSeconds(1.0f);
  EXPECT_LT(cloth.particlePosition(corners[3]).y, 3.0f - 0.5f);
  EXPECT_TRUE(near(cloth.particlePosition(corners[0]), anchors[0], 1e-3f));
}

TEST(PhysicsCloth, LayoutsFaceUpAndListTheirRimInOrder) {
  struct Case {
    const char* name;
    ClothLayout layout;
    std::size_t rimSize;
  };
  // A grid of 5 by 4 has 2 * (5 + 4) - 4 = 14 edge particles, each corner counted once.
  const Case cases[] = {
      {"rectangle", ClothLayout::rectangle({2, 1}, 5, 4), 14},
      {"disc", ClothLayout::disc(1.5f, 3, 12), 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::PhysicsScene scene;
    auto& cloth = scene.object("net", {0, 0, 0}).addComponent<ClothBody>(c.layout);
    cloth.setEnabled(false);  // read the layout itself
    const std::vector<Vec3> points = cloth.particlePositions();
    ASSERT_EQ(static_cast<int>(points.size()), cloth.particleCount());

    const std::vector<int>& triangles = cloth.triangles();
    ASSERT_EQ(triangles.size() % 3, 0u);
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      const Vec3 a = points[static_cast<std::size_t>(triangles[t])];
      const Vec3 b = points[static_cast<std::size_t>(triangles[t + 1])];
      const Vec3 d = points[static_cast<std::size_t>(triangles[t + 2])];
      // The cross product of two edges points up only if the corners wind the right way; a
      // triangle without area gives 0 and fails too.
      EXPECT_GT(glm::cross(b - a, d - a).y, 0.0f) << "triangle " << t / 3;
    }

    const std::vector<int> rim = cloth.rimParticles();
    ASSERT_EQ(rim.size(), c.rimSize);
    // Neighbours along the rim are neighbours on the cloth: no step crosses it.
    for (std::size_t i = 0; i < rim.size(); ++i) {
      const Vec3 here = points[static_cast<std::size_t>(rim[i])];
      // The modulo joins the last rim particle to the first, so the closing step is tested as
      // well.
      const Vec3 next = points[static_cast<std::size_t>(rim[(i + 1) % rim.size()])];
      // The grid's rim steps are at most 2 / 4 = 0.5. Twelve points on a circle of radius 1.5 lie
      // 2 * 1.5 * sin(15 degrees) = 0.776 apart, just under the limit.
      EXPECT_LT(glm::length(next - here), 0.8f) << "rim step " << i;
    }
  }
}

}  // namespace
}  // namespace sc
