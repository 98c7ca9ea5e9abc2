#pragma once
// The player's boat on the saga map. A drag anywhere on the sea is a joystick: the boat heads the
// way the finger went from where it touched down, as fast as the drag is long (full speed at
// MapJoystickRadius pixels), turning a share of its heading error each physics step. Sailing into
// an island's zone fills a loading ring over the boat; once it is full the island's level starts.
// Sailing out first cancels it.
//
// Opened with the boat already in an island's zone (it waits by the level last played), nothing
// starts until the boat has been steered; the level last started from the map this session starts
// again only after sailing out and back in.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"
#include "map/SagaMapSettingsScriptableObject.h"

namespace sc {
class Camera;
class GameObject;
class Image;
class RigidBody;
}  // namespace sc

namespace Brindle::Gameplay {

class GameController;
class MapController;

class MapBoat : public sc::Behaviour {
 public:
  // How long the transition mask plays before the level replaces the map (real time).
  static constexpr float kLevelChangeDelay = 0.8f;

  static inline sc::Event<> OnNewSagaMapLevelRequested;

  SagaMapSettingsScriptableObject _sagaMapSettings;
  sc::Ref<sc::GameObject> _loadingCircle;
  sc::Ref<sc::Image> _loadingCircleFillImage;
  sc::Ref<GameController> _gameController;
  sc::Ref<sc::RigidBody> _rigidbody;
  sc::Vec2 tapStartPos{0.0f};
  sc::Ref<sc::Camera> _camera;
  sc::Ref<MapController> _map;
  bool _showLoadingCircle = false;
  bool _isMovingEnabled = true;
  int _lastLoadedLevelInSession = -1;

  sc::Vec3 JoystickDirection() const { return joystickDirection_; }
  bool IsMoving() const { return isMoving_; }
  // The level the ring is filling for, 0 when it is not.
  int LoadingLevel() const { return loadingLevel_; }

  void Init(MapController& mapController, sc::Ref<GameController> gameController, sc::Camera* camera);
  sc::Vec3 GetJoystickDirection();
  void StartLevelInitLoading(int levelNumber);
  void EndLevelInitLoading();
  void EnableBoatMovement(bool enable) { _isMovingEnabled = enable; }

  static void ResetStaticState() { OnNewSagaMapLevelRequested.clear(); }

 protected:
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnDisable() override;

 private:
  void steer(sc::RigidBody& body);
  void levelLoaded(int levelNumber);

  sc::Vec3 joystickDirection_{0.0f};
  bool isMoving_ = false;
  bool touchOnSea_ = false;
  int loadingLevel_ = 0;
  sc::TweenHandle _loadingCircleTween;
};

}  // namespace Brindle::Gameplay
