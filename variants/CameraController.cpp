/*
 * Turns level and upgrade events into camera presets and, late in each frame, moves the camera
 * towards the fisherman. A timed ChangeTo starts a tween that blends offset, field of view and
 * rotation; while it runs, OnLateUpdate closes a fixed share of the gap, and otherwise it hands
 * over to follow. Both paths read the same offset, which the tween is changing, and both store the
 * fisherman's position, from which follow measures his velocity.
 */
#include "variants/CameraController.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "fisherman/PlayerController.h"
#include "variants/IdleUIController.h"
#include "variants/UpgradeTableController.h"

#include <algorithm>

namespace Brindle::Gameplay {

void CameraController::OnCreate() {
  listen(GameController::OnLevelLoaded, [this](int) {
    _playerPlayingStarted = false;
    findTarget();
    ChangeTo(_startCameraSettings);
  });
  listen(GameController::OnLevelFail, [this] { ChangeTo(_startCameraSettings); });
  const auto toUpgrade = [this] { ChangeTo(_upgradeCameraSettings); };
  const auto backToGameplay = [this] { ChangeTo(_gameplayCameraSettings); };
  listen(IdleArcade::IdleUIController::OnShowUpgradeRequested, toUpgrade);
  listen(IdleArcade::IdleUIController::OnHideUpgradeRequested, backToGameplay);
  listen(IdleArcade::UpgradeTableController::OnShowUpgradeRequested, toUpgrade);
  listen(IdleArcade::UpgradeTableController::OnHideUpgradeRequested, backToGameplay);
}

void CameraController::findTarget() {
  PlayerController* fisherman = PlayerController::Instance();
  _rbTarget = fisherman ? sc::Ref<sc::Transform>(fisherman->transform()) : sc::Ref<sc::Transform>();
  // Starting from where he stands now keeps the first measured velocity from including a jump from
  // an older stored position.
  if (fisherman) lastTargetPosition_ = fisherman->transform().position();
}

void CameraController::OnLateUpdate() {
  sc::Camera* camera = _camera.get();
  if (!camera) return;
  // Happens once per load, since the load handler is what clears the flag.
  if (!_playerPlayingStarted && GameController::LevelStarted && world().input().pointerHeld()) {
    _playerPlayingStarted = true;
    findTarget();
    ChangeTo(_gameplayCameraSettings);
  }
  const sc::Transform* target = _rbTarget.get();
  if (!target) return;
  sc::Transform& view = camera->transform();
  const sc::Vec3 body = target->position();
  if (_isDuringSettingChange) {
    // With the goal standing still, a gap of 10 units becomes 9, then 8.1. Height is eased too,
    // unlike in follow, which sets it outright.
    view.setPosition(view.position() + (body + offset - view.position()) * kCatchUpShare);
    // Kept up to date although this path does not use it: otherwise follow's first frame after the
    // blend would take the whole blend's walk for one frame's movement.
    lastTargetPosition_ = body;
    return;
  }
  follow(view, body, world().time().deltaTime);
}

void CameraController::follow(sc::Transform& view, sc::Vec3 body, float deltaTime) {
  // The fisherman's body is moved through its Transform: its velocity is what it moved this frame.
  const sc::Vec3 velocity = deltaTime > 0.0f ? (body - lastTargetPosition_) / deltaTime : sc::Vec3(0.0f);
  lastTargetPosition_ = body;
  const GameplaySettingsScriptableObject& settings = _gameplaySettings;
  const float top = settings.playersMaxSpeed > 0.0f ? settings.playersMaxSpeed : 1.0f;
  // A frame of 0.02 s with a smooth value of 0.2 gives 0.1; a smooth value of zero or less takes
  // the new velocity at once.
  const float smooth = settings.CameraLookForwardSmooth > 0.0f ? std::clamp(deltaTime / settings.CameraLookForwardSmooth, 0.0f, 1.0f) : 1.0f;
  const float ahead = settings.CameraLookForwardDistance;
  const sc::Vec3 look = _lastVelocityXZ + (velocity / top - _lastVelocityXZ) * smooth;
  const sc::Vec3 at = view.position();
  // The cap keeps a long frame from carrying the camera past its goal: 0.5 s at a speed of 5 would
  // otherwise give 2.5.
  const float towardsX = std::min(1.0f, deltaTime * settings.CameraFollowXSpeed);
  const float towardsZ = std::min(1.0f, deltaTime * settings.CameraFollowZSpeed);
  const float x = at.x + (body.x + offset.x + look.x * ahead - at.x) * towardsX;
  const float z = at.z + (body.z + offset.z + look.z * ahead - at.z) * towardsZ;
  view.setPosition({x, offset.y, z});
  _lastVelocityXZ = {velocity.x / top, 0.0f, velocity.z / top};
}

void CameraController::ChangeTo(const CameraSettingsScriptableObject& preset) {
  // Stops a running blend so that two never write the same values; a new timed blend then starts
  // from whatever offset, angle and rotation the camera has at that moment.
  _cameraChangeTween.kill();
  _isDuringSettingChange = false;
  sc::Camera* camera = _camera.get();
  if (!camera) return;
  sc::Transform& view = camera->transform();
  if (preset.transitionTime <= 0.0f) {
    view.setLocalRotation(preset.localRotation);
    camera->setFieldOfView(preset.fov);
    offset = preset.offset;
    view.setPosition(preset.offset);
    return;
  }
  const sc::Quat startRotation = view.localRotation();
  const float startFov = camera->fieldOfView();
  const sc::Vec3 startOffset = offset;
  _isDuringSettingChange = true;
  sc::Ref<sc::Camera> cameraRef(camera);
  _cameraChangeTween = world()
                           .system<sc::TweenSystem>()
                           .tweenBetween(*this, 0.0f, 1.0f, preset.transitionTime,
                                         [this, cameraRef, preset, startRotation, startFov, startOffset](float s) {
                                           sc::Camera* changing = cameraRef.get();
                                           if (!changing) return;
                                           // The tween itself runs evenly, and the curve alone
                                           // shapes the pace. Only the offset is held between its
                                           // two ends: where the curve gives 1.1, a field of view
                                           // going from 60 to 50 reaches 49.
                                           const float c = preset.transitionCurve.evaluate(s);
                                           offset = glm::mix(startOffset, preset.offset, std::clamp(c, 0.0f, 1.0f));
                                           changing->setFieldOfView(startFov + (preset.fov - startFov) * c);
                                           changing->transform().setLocalRotation(glm::slerp(startRotation, preset.localRotation, c));
                                         })
                           .setEase(sc::Ease::Linear)
                           .onComplete(*this, [this] { _isDuringSettingChange = false; });
}

}  // namespace Brindle::Gameplay
