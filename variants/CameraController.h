#pragma once
// The camera of the walking variants: it follows the walking fisherman, looking a little ahead
// of where he goes, and blends between presets on the level's events: the start preset at each
// load and after a failed attempt, the gameplay preset once a started level is first touched,
// and, in the yard, the upgrade preset while the fisherman stands at the upgrade table (the
// panel opens there, and the closer view keeps him in sight above it).

#include "core/GameplaySettingsScriptableObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"
#include "fisherman/CameraSettingsScriptableObject.h"

namespace sc {
class Camera;
class Transform;
}  // namespace sc

namespace Brindle::Gameplay {

class CameraController : public sc::Behaviour {
 public:
  // Of each frame's way to the fisherman during a preset change.
  static constexpr float kCatchUpShare = 0.1f;

  sc::Vec3 offset{0.0f};
  // --- scene layout ---
  GameplaySettingsScriptableObject _gameplaySettings;
  CameraSettingsScriptableObject _startCameraSettings;
  CameraSettingsScriptableObject _gameplayCameraSettings;
  CameraSettingsScriptableObject _upgradeCameraSettings;
  sc::Ref<sc::Camera> _camera;

  bool IsDuringSettingChange() const { return _isDuringSettingChange; }
  void ChangeTo(const CameraSettingsScriptableObject& preset);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void findTarget();
  void follow(sc::Transform& camera, sc::Vec3 target, float deltaTime);

  sc::Ref<sc::Transform> _rbTarget;
  sc::Vec3 lastTargetPosition_{0.0f};
  bool _isDuringSettingChange = false;
  sc::Vec3 _lastVelocityXZ{0.0f};
  bool _playerPlayingStarted = false;
  sc::TweenHandle _cameraChangeTween;
};

}  // namespace Brindle::Gameplay
