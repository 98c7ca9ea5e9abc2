// The walking variants' following camera: each preset reached at its event, over its own
// transition time (at once for none), and the look-ahead settling ahead of a steady walk.

#include "tests/game/fisherman/FishermanFixture.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "variants/CameraController.h"
#include "variants/UpgradeTableController.h"

namespace fisher_test {
namespace {

using Brindle::Gameplay::CameraController;
using Brindle::Gameplay::CameraSettingsScriptableObject;

// Drives a camera that follows the fisherman through its three presets and then through a steady
// walk. The fixture puts the camera and its controller on one object and gives the controller
// start, gameplay and upgrade presets; the tests raise game events or queue a touch, run frames
// and compare the camera with the preset expected. The controller reacts to static events, so a
// test raises OnLevelLoaded first to bring the camera to the start preset.
CameraSettingsScriptableObject preset(float seconds, float pitch, float fov, sc::Vec3 offset) {
  CameraSettingsScriptableObject p;
  p.transitionTime = seconds;
  p.localRotation = sc::rotationFromEuler({pitch, 0.0f, 0.0f});
  p.fov = fov;
  p.offset = offset;
  return p;
}

class CameraControllerTest : public FishermanFixture {
 protected:
  CameraControllerTest() {
    sc::ConstructionScope scope(world);
    fisherman = &createFisherman();
    camera = &world.createObject("Main Camera").addComponent<sc::Camera>();
    follower = &camera->gameObject().addComponent<CameraController>();
    follower->_camera = *camera;
    // The presets differ in pitch, field of view and offset, so a camera left on the wrong one
    // fails each check in expectAt. Zero seconds makes the start preset apply at once.
    follower->_startCameraSettings = preset(0.0f, 60.0f, 70.0f, {0.0f, 16.0f, -10.0f});
    follower->_gameplayCameraSettings = preset(0.5f, 50.0f, 58.0f, {0.0f, 13.0f, -8.0f});
    follower->_upgradeCameraSettings = preset(0.25f, 40.0f, 45.0f, {0.0f, 8.0f, -6.0f});
  }

  void expectAt(const CameraSettingsScriptableObject& p, const char* what) {
    EXPECT_NEAR(camera->fieldOfView(), p.fov, 1e-3f) << what;
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(camera->transform().localRotation(), p.localRotation)), 1.0f, 1e-4f) << what;
    EXPECT_NEAR(glm::distance(follower->offset, p.offset), 0.0f, 1e-3f) << what;
  }

  // Runs for `seconds` less a frame: not there yet; then one more frame: there.
  void expectReachedIn(const CameraSettingsScriptableObject& p, float seconds, const char* what) {
    // The cast drops a part of a frame. The two runs together make one frame more than the cast
    // count, which covers that part, while the first run stops clearly short of the end.
    runFrames(static_cast<int>(seconds / kFrame) - 2);
    EXPECT_GT(std::abs(camera->fieldOfView() - p.fov), 0.01f) << what << " too early";
    EXPECT_TRUE(follower->IsDuringSettingChange()) << what;
    runFrames(3);
    expectAt(p, what);
    EXPECT_FALSE(follower->IsDuringSettingChange()) << what;
  }

  PlayerController* fisherman = nullptr;
  sc::Camera* camera = nullptr;
  CameraController* follower = nullptr;
};

TEST_F(CameraControllerTest, EachPresetIsReachedAtItsEventOverItsTransitionTime) {
  GameController::OnLevelLoaded.raise(0);
  // No frame has run since the event, so the preset must be applied inside the event's handler.
  expectAt(follower->_startCameraSettings, "start, at once on loading");
  EXPECT_EQ(camera->transform().position(), follower->_startCameraSettings.offset);

  GameController::LevelStarted = true;
  runFrames(5);
  expectAt(follower->_startCameraSettings, "untouched, the start preset stays");
  world.input().queuePointerDown({270, 300});
  // This frame takes in the queued press, so the transition is counted from here.
  runFrames(1);
  expectReachedIn(follower->_gameplayCameraSettings, 0.5f, "gameplay, on the first touch");

  Brindle::IdleArcade::UpgradeTableController::OnShowUpgradeRequested.raise();
  expectReachedIn(follower->_upgradeCameraSettings, 0.25f, "upgrade, at the upgrade table");
  Brindle::IdleArcade::UpgradeTableController::OnHideUpgradeRequested.raise();
  // The way back takes 0.5 seconds and not 0.25: the time belongs to the preset being reached, not
  // to the one being left.
  expectReachedIn(follower->_gameplayCameraSettings, 0.5f, "gameplay, off the upgrade table");

  GameController::OnLevelFail.raise();
  expectAt(follower->_startCameraSettings, "start, at once on a failed attempt");
}

TEST_F(CameraControllerTest, ASteadyWalkRightSettlesTheCameraTheLookAheadDistanceAheadOnX) {
  follower->_gameplaySettings.CameraLookForwardSmooth = 0.1f;
  follower->_gameplaySettings.CameraLookForwardDistance = 2.0f;
  follower->_gameplaySettings.CameraFollowXSpeed = 8.0f;
  GameController::OnLevelLoaded.raise(0);
  const float speed = follower->_gameplaySettings.playersMaxSpeed;
  for (int i = 0; i < 240; ++i) {
    // The fisherman moves before each frame, so the camera always chases a point that has just
    // gone one step further.
    fisherman->transform().setPosition(fisherman->transform().position() + sc::Vec3(speed * kFrame, 0.0f, 0.0f));
    runFrames(1);
  }
  const float ahead = camera->transform().position().x - (fisherman->transform().position().x + follower->offset.x);
  // Closing a share a of the gap each frame on a point that moves `step` a frame, the camera
  // trails it by step (1 - a) / a.
  const float step = speed * kFrame;
  // The 8 is the CameraFollowXSpeed set above. In the steady state the gap before closing is step
  // / share, and the part left afterwards is that times (1 - share). With a share of 0.2, for
  // example, the camera would trail by four steps, and that lag is taken off the look-ahead of 2.
  const float share = kFrame * 8.0f;
  EXPECT_NEAR(ahead, 2.0f - step * (1.0f - share) / share, 0.01f);
  EXPECT_EQ(camera->transform().position().y, follower->offset.y);
}

}  // namespace
}  // namespace fisher_test
