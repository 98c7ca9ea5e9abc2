#pragma once
// The saga map: a sea far from the level (the screen controller places it at (2000, 0, 0)) with
// three stages in a row, the previous, the current and the next, and the player's boat. Showing
// it swaps the level's lighting for the map's and puts the main camera behind the boat; a stage
// whose regular levels are all won raises its bonus island out of the sea under a camera of its
// own, and once the bonus level is won too the boat leaps past the stage's arrow onto the next
// stage, the stages moving on by one.
//
// Stages are runs of level numbers ending with a bonus level; each tutorial level is a stage of
// its own. The static helpers answer for the running world's level set, and the level aquarium
// uses them too.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "map/SagaMapSettingsScriptableObject.h"

#include <functional>
#include <string>
#include <vector>

namespace sc {
class Camera;
class CameraBrain;
class GameObject;
class Light;
class ParticleEffect;
class RectTransform;
class Transform;
class VirtualCamera;
}  // namespace sc

namespace Brindle::Gameplay {

class GameController;
class LevelData;
class MapBoat;
class MapStage;

// What the map asks of the screens around it.
struct MapScreenHooks {
  std::function<void()> hideTutorial;
  sc::Ref<GameController> gameController;
};

class MapController : public sc::Behaviour {
 public:
  static constexpr float kBonusSinkDepth = 2.5f;
  static constexpr float kLeapSeconds = 2.0f;
  static constexpr float kLeapTurnSeconds = 0.5f;
  static constexpr float kLeapLandingBack = 5.0f;  // short of the next stage's start
  static constexpr float kHiddenScale = 0.001f;
  // Where the island-emerging camera stands, from the bonus island.
  static constexpr sc::Vec3 kEmergingCameraOffset{0.0f, 11.0f, -15.0f};
  // The island a level names when its template names none.
  static constexpr const char* kDefaultIslandTemplate = "Island_Generated";

  SagaMapSettingsScriptableObject _sagaMapSettings;
  bool IsInGameplay = false;
  bool HasBoatMoved = false;
  sc::Ref<MapBoat> _boat;
  sc::Ref<sc::VirtualCamera> _mapVirtualCamera;
  sc::Ref<sc::VirtualCamera> _islandEmergingVirtualCamera;
  std::vector<std::string> _tutorialStageTemplates;
  std::vector<std::string> _stageTemplates;
  sc::AnimationCurve _boatJumpCurve;
  sc::Ref<sc::ParticleEffect> _emergingIslandFX;
  // The way the stages run: the boat faces it after a leap.
  sc::Quat _sailingHeading = sc::identityRotation();

  // The map's lighting, and the level's, captured when the map is made.
  sc::Color _backgoundColor{0.36f, 0.70f, 0.86f, 1.0f};
  sc::Color _ambientColor{0.50f, 0.54f, 0.60f, 1.0f};
  sc::Vec3 _lightRotation{55.0f, -40.0f, 0.0f};
  float _lightIntensity = 1.15f;
  sc::Color _gameplayBackgroundColor;
  sc::Color _gameplayAmbientColor;
  sc::Vec3 _gameplayLightRotation{0.0f};
  float _gameplayLightIntensity = 1.0f;
  sc::Color _gameplayFogColor;

  sc::Ref<sc::Light> _mainLight;
  sc::Ref<sc::Camera> _camera;
  float _defaultCameraBlendTime = 2.0f;
  std::vector<sc::Ref<MapStage>> _stages;
  MapScreenHooks _uiController;
  sc::Ref<sc::RectTransform> _labelLayer;
  sc::Ref<sc::GameObject> _sailHint;  // shown until the boat is first steered

  void Init(MapScreenHooks uiController);
  void Show();
  void Hide();
  void RefreshCurrentStage();
  void SetupLighting(bool forMap);
  void SetUpBoat();
  void SetUpMapCamera(bool setOn);
  void JumpToNextStageAnim(sc::Vec3 start);
  void PrepareNewStage();
  void PlayBonusLevelEmergingAnim(MapStage& stage);

  MapStage* CurrentStage() const;
  bool IsBonusIslandEmerging() const { return emerging_.running; }
  bool IsLeaping() const { return leaping_; }
  std::string IslandTemplateOf(int lvlUiId) const;
  sc::RectTransform& LabelLayer() const;
  sc::Camera* MapCamera() const;

  // Stage arithmetic over the running world's level set.
  static int CalculateStageFirstLevel(int lvlUiId);
  static int CalculateNumberOfLevelsOnStage(int playersStageStartLevel, int offsetFromPlayersStage);
  static int CalculateStagePrefabId(int lvlUiId);
  static bool IsBonusLevel(int lvlUiId);

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  struct Emerging {
    bool running = false;
    sc::Ref<sc::Transform> visuals;
    sc::Vec3 visualsRest{0.0f};
    sc::Ref<sc::Transform> ui;
    sc::Vec3 uiScale{1.0f};
    sc::Ref<sc::Transform> zone;
    sc::Vec3 zoneScale{1.0f};
  };

  MapStage* makeStage(const std::string& templateName, sc::Vec3 joinPoint);
  const std::string& regularTemplate(int index) const;
  sc::CameraBrain* brain() const;
  void setBlendSeconds(float seconds);
  void setVirtualCameraOn(const sc::Ref<sc::VirtualCamera>& camera, bool on);
  sc::Routine emergeBonusIsland(sc::Ref<MapStage> stage);
  void finishEmerging();
  sc::Routine leap(sc::Vec3 start, sc::Vec3 end);

  Emerging emerging_;
  bool leaping_ = false;
  bool ownsBrain_ = false;
  struct CameraPlace {
    sc::Vec3 position{0.0f};
    sc::Quat rotation = sc::identityRotation();
    float fieldOfView = 60.0f;
  };
  CameraPlace gameplayCamera_;
};

}  // namespace Brindle::Gameplay
