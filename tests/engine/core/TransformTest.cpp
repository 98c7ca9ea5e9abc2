/*
 * Checks how positions, rotations and scales combine along a chain of parents, and how the chain
 * may be changed. The fixture hangs a flag on a mast on a boat, and only the boat is moved, turned
 * and scaled, so whatever the other two inherit comes from it.
 */
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  World world;
  // Each object needs the one above it as its parent, so the order of these members matters.
  GameObject& boat = world.createObject("boat");
  GameObject& mast = world.createObject("mast", &boat.transform());
  GameObject& flag = world.createObject("flag", &mast.transform());

  void SetUp() override {
    boat.transform().setLocalPosition({10, 0, 0});
    boat.transform().setLocalEulerAngles({0, 90, 0});  // +z turns to +x
    boat.transform().setLocalScale({2, 2, 2});
    mast.transform().setLocalPosition({0, 1, 1});
    flag.transform().setLocalPosition({0, 0, 1});
  }
};

TEST_F(TransformTest, WorldPoseComposesParentChain) {
  // mast: boat origin + rotated (0,1,1) scaled by 2 -> (10+2, 2, 0)
  expectNear(mast.transform().position(), {12, 2, 0});
  // The flag's offset (0,0,1) is doubled and turned to +x, giving (12+2, 2, 0).
  expectNear(flag.transform().position(), {14, 2, 0});
  expectNear(flag.transform().forward(), {1, 0, 0});
  // A fourth component of 1 makes this a point, so the translation applies too.
  Vec4 viaMatrix = flag.transform().localToWorld() * Vec4(0, 0, 1, 1);
  expectNear(Vec3(viaMatrix), flag.transform().transformPoint({0, 0, 1}));
  expectNear(flag.transform().inverseTransformPoint(flag.transform().transformPoint({3, -2, 5})), {3, -2, 5});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseUnlessAskedAndRefusesLoops) {
  const Vec3 before = flag.transform().position();
  flag.transform().setParent(nullptr);
  expectNear(flag.transform().position(), before);
  EXPECT_NEAR(flag.transform().lossyScale().x, 2.0f, 1e-4f);

  // Passing false keeps the local values instead. Without a parent these equalled the world pose,
  // so the flag now jumps to a new place.
  flag.transform().setParent(&mast.transform(), false);
  expectNear(flag.transform().position(), mast.transform().transformPoint(flag.transform().localPosition()));

  boat.transform().setParent(&flag.transform());  // flag is below boat: refused
  EXPECT_EQ(boat.transform().parent(), nullptr);
}

TEST_F(TransformTest, FindsByPathAndKeepsSiblingOrder) {
  // The path starts below the transform it is called on, so "boat" is not part of it.
  EXPECT_EQ(boat.transform().find("mast/flag"), &flag.transform());
  EXPECT_EQ(boat.transform().find("mast/sail"), nullptr);
  GameObject& sail = world.createObject("sail", &mast.transform());
  sail.transform().setAsFirstSibling();
  EXPECT_EQ(mast.transform().child(0), &sail.transform());
  // Moving the sail to the front pushes the flag from index 0 to 1.
  EXPECT_EQ(flag.transform().siblingIndex(), 1);
}

}  // namespace
}  // namespace sc
