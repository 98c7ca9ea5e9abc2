/*
 * Checks that the brain picks a live virtual camera and moves the real camera to its pose, by
 * cutting or blending. The fixture records live-camera changes as text and steps the world in
 * frames of an eighth of a second, so blend progress can be counted in frames. Switches come from
 * new cameras, priorities or active flags and show up after the next frame. The last test needs no
 * brain and reads a virtual camera's pose directly.
 */
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/platform/CameraBrain.h"
#include "engine/platform/VirtualCamera.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sc {
namespace {

// A frame length that adds up exactly, so a one-second blend ends on its eighth frame.
constexpr float kFrame = 0.125f;

class CameraBrainTest : public ::testing::Test {
 protected:
  CameraBrainTest() {
    GameObject& object = world.createObject("Main Camera");
    camera = &object.addComponent<Camera>();
    brain = &object.addComponent<CameraBrain>();
    brain->setDefaultBlend({BlendStyle::EaseInOut, 1.0f});
    brain->liveCameraChanged.subscribe([this](VirtualCamera* in, VirtualCamera* out) {
      // Written as old>new although the new camera comes first in the arguments. With no old
      // camera the name is "-", so the first cut reads "->Upgrade".
      changes.push_back((out ? out->gameObject().name() : "-") + ">" + (in ? in->gameObject().name() : "-"));
    });
  }

  VirtualCamera& virtualCamera(const std::string& name, int priority, Vec3 position, float fov = 60.0f) {
    GameObject& object = world.createObject(name);
    object.transform().setPosition(position);
    VirtualCamera& v = object.addComponent<VirtualCamera>();
    v.setPriority(priority);
    v.setFieldOfView(fov);
    return v;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(kFrame);
  }
  float cameraX() const { return camera->transform().position().x; }

  World world;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  std::vector<std::string> changes;
};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityAndTheNewestAmongEquals) {
  VirtualCamera& upgrade = virtualCamera("Upgrade", 10, {1, 0, 0});
  virtualCamera("Gameplay", 5, {2, 0, 0});
  frames(1);
  EXPECT_EQ(brain->liveCamera(), &upgrade);
  EXPECT_FALSE(brain->isBlending()) << "the first camera is cut to";
  EXPECT_FLOAT_EQ(cameraX(), 1.0f);

  VirtualCamera& complete = virtualCamera("Complete", 10, {3, 0, 0});
  frames(1);
  EXPECT_EQ(brain->liveCamera(), &complete);
  upgrade.gameObject().setActive(false);
  complete.gameObject().setActive(false);
  // Both cameras at priority 10 are off, so the lower one wins, even though the blend to Complete
  // is only one frame old.
  frames(1);
  EXPECT_EQ(brain->liveCamera()->gameObject().name(), "Gameplay");
  EXPECT_EQ(changes, (std::vector<std::string>{"->Upgrade", "Upgrade>Complete", "Complete>Gameplay"}));
}

TEST_F(CameraBrainTest, BlendsPositionRotationAndFieldOfViewOverTheBlendTime) {
  VirtualCamera& from = virtualCamera("From", 10, {0, 0, 0}, 40.0f);
  VirtualCamera& to = virtualCamera("To", 5, {10, 0, 0}, 80.0f);
  to.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  // The first frame cuts to From, which gives the later blend a settled start at x = 0 and a field
  // of view of 40.
  frames(1);
  ASSERT_EQ(brain->liveCamera(), &from);

  to.setPriority(20);
  // The frame that makes the switch already counts: 4 x 0.125 s is half of the one-second blend.
  frames(4);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_NEAR(brain->blendProgress(), 0.5f, 1e-5f);
  EXPECT_NEAR(cameraX(), 5.0f, 1e-4f) << "half way, where the ease crosses the middle";
  EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-3f);
  EXPECT_NEAR(angleBetween(camera->transform().rotation(), to.transform().rotation()), 45.0f, 1e-2f);

  frames(1);
  const float easedStep = cameraX() - 5.0f;
  // A straight line would cover 10 x 0.125 = 1.25 units in this frame.
  EXPECT_GT(easedStep, 10.0f * kFrame) << "faster than a straight line in the middle of an ease";

  // Frames six to eight complete the second, so the blend ends exactly here.
  frames(3);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(cameraX(), 10.0f, 1e-4f);
  EXPECT_NEAR(camera->fieldOfView(), 80.0f, 1e-3f);
  EXPECT_NEAR(angleBetween(camera->transform().rotation(), to.transform().rotation()), 0.0f, 1e-2f);
}

TEST_F(CameraBrainTest, BlendTracksAMovingTargetAndCutsWhenAskedTo) {
  virtualCamera("From", 10, {0, 0, 0});
  VirtualCamera& to = virtualCamera("To", 5, {10, 0, 0});
  frames(1);
  brain->setDefaultBlend({BlendStyle::Linear, 1.0f});
  to.setPriority(20);
  frames(4);
  EXPECT_NEAR(cameraX(), 5.0f, 1e-4f);
  to.transform().setPosition({20, 0, 0});
  frames(1);
  // The target is read again during the blend: 0.625 x 20 = 12.5, where a target fixed at the
  // start would give 6.25.
  EXPECT_NEAR(cameraX(), 12.5f, 1e-4f) << "five eighths of the way to where the target is now";

  brain->setDefaultBlend({BlendStyle::Cut, 1.0f});
  // Drops To below From's 10 in the middle of a blend. The cut ends that blend at once and ignores
  // the one second given with it.
  to.setPriority(0);
  frames(1);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(cameraX(), 0.0f, 1e-4f);
}

TEST_F(CameraBrainTest, StaysPutWithoutALiveVirtualCamera) {
  camera->transform().setPosition({7, 7, 7});
  frames(2);
  EXPECT_EQ(brain->liveCamera(), nullptr);
  EXPECT_EQ(camera->transform().position(), Vec3(7, 7, 7));
  EXPECT_TRUE(changes.empty());
}

TEST(VirtualCamera, FollowsWithAnOffsetAndLooksAtItsTarget) {
  World world;
  GameObject& boat = world.createObject("Boat");
  boat.transform().setPosition({5, 0, 5});
  GameObject& buoy = world.createObject("Buoy");
  buoy.transform().setPosition({5, 4, 15});
  VirtualCamera& v = world.createObject("Follow").addComponent<VirtualCamera>();
  v.transform().setEulerAngles({0.0f, 180.0f, 0.0f});

  // No world step runs in this test, so pose() works from the transforms as they are at the call.
  // Without targets it returns the camera's own position and rotation.
  EXPECT_EQ(v.pose().position, Vec3(0.0f));
  EXPECT_NEAR(angleBetween(v.pose().rotation, v.transform().rotation()), 0.0f, 1e-3f);

  v.setFollowTarget(&boat.transform());
  v.setFollowOffset({0, 4, -10});
  v.setLookAtTarget(&buoy.transform());
  // (5, 0, 5) + (0, 4, -10). From there the buoy is 20 units away along z alone, and looking at it
  // replaces the camera's own half turn.
  EXPECT_EQ(v.pose().position, Vec3(5, 4, -5));
  EXPECT_NEAR(glm::length(v.pose().rotation * kForward - kForward), 0.0f, 1e-5f);

  world.destroyImmediately(boat);
  // The position falls back to the camera's own transform, which was never moved from the origin.
  EXPECT_EQ(v.pose().position, Vec3(0.0f)) << "a destroyed target is let go";
}

}  // namespace
}  // namespace sc
