#include "scenes/StandardCameraViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/platform/CameraBrain.h"
#include "engine/platform/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "fisherman/CameraObjectsHolderController.h"
#include "fisherman/MoveCameraTarget.h"
#include "fisherman/PlayerController.h"

namespace Brindle::Gameplay {

namespace {

// Above the gameplay view: the level-complete view above the upgrade view, should both be on.
constexpr int kGameplayPriority = 10;
constexpr int kUpgradePriority = 20;
constexpr int kLevelCompletePriority = 21;
// A swoop a player can follow without waiting for it.
constexpr float kBlendSeconds = 0.8f;

// The upgrade view looks down at the fisherman from in front of him and above, so that he stands
// between the play button and the panel with the sea behind him. The level-complete view
// stands lower, off his shoulder, and looks out over the water past him, so that he shows under
// the offer's buttons, where the screen is free.
constexpr sc::Vec3 kFollowOffset{0.0f, 1.0f, 0.0f};
constexpr sc::Vec3 kUpgradeFromFisherman{0.0f, 6.5f, -9.5f};
constexpr sc::Vec3 kUpgradeAngles{33.4f, 0.0f, 0.0f};
constexpr float kUpgradeFieldOfView = 50.0f;
constexpr sc::Vec3 kLevelCompleteFromFisherman{2.5f, 3.5f, -5.0f};
constexpr sc::Vec3 kLevelCompleteAngles{11.0f, -26.6f, 0.0f};
constexpr float kLevelCompleteFieldOfView = 55.0f;

// Stands at its offset from the point by the fisherman, wherever he is, turned by its angles.
sc::GameObject& addCloseView(sc::World& world, const char* name, sc::Transform& point, sc::Vec3 from,
                             sc::Vec3 angles, float fieldOfView, int priority) {
  sc::GameObject& object = world.createObject(name);
  object.transform().setPositionAndRotation(point.position() + from, sc::rotationFromEuler(angles));
  sc::VirtualCamera& view = object.addComponent<sc::VirtualCamera>();
  view.setPriority(priority);
  view.setFollowTarget(&point);
  view.setFollowOffset(from);
  view.setFieldOfView(fieldOfView);
  object.setActive(false);
  return object;
}

}  // namespace

void addStandardCameraViews(sc::World& world, sc::Camera& camera, PlayerController& fisherman) {
  sc::CameraBrain& brain = camera.gameObject().addComponent<sc::CameraBrain>();
  brain.setDefaultBlend({sc::BlendStyle::EaseInOut, kBlendSeconds});
  // The level-complete view blends in while the win's celebration holds the game still.
  brain.setIgnoresTimeScale(true);

  sc::GameObject& gameplay = world.createObject("GameplayVirtualCamera");
  gameplay.transform().setPositionAndRotation(camera.transform().position(), camera.transform().rotation());
  sc::VirtualCamera& over = gameplay.addComponent<sc::VirtualCamera>();
  over.setPriority(kGameplayPriority);
  over.setFieldOfView(camera.fieldOfView());

  sc::GameObject& target = world.createObject("CameraTarget");
  MoveCameraTarget& follower = target.addComponent<MoveCameraTarget>();
  follower.target = fisherman.transform();
  follower.offset = kFollowOffset;
  target.transform().setPosition(fisherman.transform().position() + kFollowOffset);

  auto& holder = world.createObject("CameraObjectsHolder").addComponent<CameraObjectsHolderController>();
  holder.upgradeVirtualCamera = addCloseView(world, "UpgradeVirtualCamera", target.transform(), kUpgradeFromFisherman,
                                             kUpgradeAngles, kUpgradeFieldOfView, kUpgradePriority);
  holder.levelCompleteVirtualCamera =
      addCloseView(world, "LevelCompleteVirtualCamera", target.transform(), kLevelCompleteFromFisherman,
                   kLevelCompleteAngles, kLevelCompleteFieldOfView, kLevelCompletePriority);
}

}  // namespace Brindle::Gameplay
