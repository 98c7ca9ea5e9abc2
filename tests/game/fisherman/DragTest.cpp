// The aiming and walking drags on their own: screen pixels in, world offsets out.

#include "fisherman/AimDrag.h"
#include "fisherman/WalkDrag.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Brindle::Gameplay::AimDrag;
using Brindle::Gameplay::WalkDrag;

// The drag is scaled by 0.1 and its length clamped to 12 before a backward part is dropped, so
// (30, -300) becomes (3, -30) and then about (1.19, -11.94). Launch height speed is the length of
// that clamped drag and screen y becomes world z, which gives 45 degrees. On the beach only the
// backward part goes to zero: the upward speed stays 12, so that launch is steeper.
TEST(AimDragTest, DragsAreScaledClampedToTheRopeAndGiveAFortyFiveDegreeLaunch) {
  struct Case {
    const char* what;
    sc::Vec2 drag;
    bool aimsBehind;
    sc::Vec3 offset;
    sc::Vec3 velocity;
  };
  // (3, -30) clamped to the rope's 12
  const float side = 3.0f * 12.0f / std::sqrt(909.0f);
  const float back = -30.0f * 12.0f / std::sqrt(909.0f);
  const Case cases[] = {
      {"forward beyond the rope", {0.0f, 300.0f}, false, {0.0f, 12.0f, 0.0f}, {0.0f, 12.0f, 12.0f}},
      {"short and sideways", {30.0f, 40.0f}, false, {3.0f, 4.0f, 0.0f}, {3.0f, 5.0f, 4.0f}},
      {"backwards on the beach", {30.0f, -300.0f}, false, {side, 0.0f, 0.0f}, {side, 12.0f, 0.0f}},
      {"backwards where he may walk around", {30.0f, -300.0f}, true, {side, back, 0.0f}, {side, 12.0f, back}},
  };
  for (const Case& c : cases) {
    AimDrag aim;
    aim.begin(sc::Vec3(0.0f), 0.0);
    aim.follow(c.drag, 0.1f, 12.0f, c.aimsBehind);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(aim.offset()[axis], c.offset[axis], 1e-4f) << c.what << " offset " << axis;
      EXPECT_NEAR(aim.launchVelocity()[axis], c.velocity[axis], 1e-4f) << c.what << " velocity " << axis;
    }
  }
}

// Each follow adds to the offset given to begin: 0.5 + 5 * 0.1 + 5 * 0.1 = 1.5. The ranges are for
// x and then y, and an offset equal to a limit counts as outside. Holding is measured from begin's
// time of 2.0, so 2.1 is too early for 0.2 seconds and 2.25 is enough.
TEST(AimDragTest, TheOffsetBuildsUpOverFramesAndTheHideZoneIsStrictlyInside) {
  AimDrag aim;
  aim.begin({0.0f, 0.5f, 0.0f}, 2.0);
  aim.follow({0.0f, 5.0f}, 0.1f, 12.0f, false);
  aim.follow({0.0f, 5.0f}, 0.1f, 12.0f, false);
  EXPECT_FLOAT_EQ(aim.offset().y, 1.5f);
  EXPECT_TRUE(aim.offsetInside({-1.5f, 1.5f}, {-1.0f, 2.0f}));
  EXPECT_FALSE(aim.offsetInside({-1.5f, 1.5f}, {-1.0f, 1.5f}));
  EXPECT_FALSE(aim.heldFor(2.1, 0.2f));
  EXPECT_TRUE(aim.heldFor(2.25, 0.2f));
}

TEST(WalkDragTest, TheDeadZoneStandsStillAndTheRadiusSetsFullSpeed) {
  struct Case {
    sc::Vec2 pointer;
    bool walking;
    float speedFactor;
  };
  // With a dead zone of 0.5 and a radius of 100, a distance of 0.4 stands still. The factor for 50
  // is the whole distance over the radius less the dead zone, 50 / 99.5, and a distance of 200 is
  // capped at 1.
  const Case cases[] = {
      {{100.4f, 100.0f}, false, 0.0f},
      {{100.0f, 150.0f}, true, 50.0f / 99.5f},
      {{300.0f, 100.0f}, true, 1.0f},
  };
  for (const Case& c : cases) {
    WalkDrag walk;
    const WalkDrag::Step step = walk.follow({100.0f, 100.0f}, c.pointer, 0.5f, 100.0f);
    EXPECT_EQ(step.walking, c.walking) << c.pointer.x << "," << c.pointer.y;
    EXPECT_NEAR(step.speedFactor, c.speedFactor, 1e-5f) << c.pointer.x << "," << c.pointer.y;
  }
}

TEST(WalkDragTest, ScreenUpWalksAlongWorldForwardAndScreenRightAlongWorldX) {
  WalkDrag walk;
  const WalkDrag::Step up = walk.follow({0.0f, 0.0f}, {0.0f, 80.0f}, 0.5f, 100.0f);
  EXPECT_NEAR(up.direction.z, 1.0f, 1e-6f);
  EXPECT_NEAR(walk.heading({0.0f, 0.0f, 1.0f}), 0.0f, 1e-4f);
  const WalkDrag::Step right = walk.follow({0.0f, 0.0f}, {80.0f, 0.0f}, 0.5f, 100.0f);
  EXPECT_NEAR(right.direction.x, 1.0f, 1e-6f);
  // The walking offset is replaced by each follow, not summed as in the aim, and it stays in
  // pixels: nothing of the earlier 80 upwards is left.
  EXPECT_EQ(walk.offset(), sc::Vec3(80.0f, 0.0f, 0.0f));
}

}  // namespace
