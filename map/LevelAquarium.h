#pragma once
// One level's aquarium on the aquarium screen: a page of the screen's scroll view (level number,
// lock, completion star, the count of kinds found) and a glass tank with the level's kinds of fish, drawn by the aquarium
// camera wherever the page is. Kinds already found swim in their colours and wobble; kinds not
// found yet are dark silhouettes with a question mark; kinds found since the screen was last
// opened pop out of their silhouettes one after the other.
//
// The tank follows the page every frame; stepping forward brings it toward the camera by
// _stepForwardDistance canvas units.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "fisherman/InitialPlayerDataScriptableObject.h"
#include "flock/TargetSphereController.h"
#include "map/LevelStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace sc {
class Camera;
class GameObject;
class Image;
class MeshRenderer;
class RectTransform;
class Text;
class Transform;
}  // namespace sc

namespace Brindle::Gameplay {

class LevelData;
struct AquariumFishKind;

class LevelAquarium : public sc::Behaviour {
 public:
  static inline sc::Event<> OnAquariumUnlock;
  static inline sc::Event<> OnFishUnlock;

  static constexpr int kFishLayer = 12;
  static constexpr int kFishRenderQueue = 2002;
  static constexpr float kPopInStagger = 0.7f;
  static constexpr float kPopScale = 1.25f;
  static constexpr float kSwirlDuration = 1.5f;
  static constexpr float kSwimAroundDuration = 1.2f;
  static constexpr float kSwimAroundReach = 0.7f;
  static constexpr float kCheckMarkFillDuration = 0.25f;
  static constexpr float kMarkerShrink = 0.01f;
  static constexpr float kFoundFishPunch = 0.3f;
  static constexpr float kFoundFishPunchDuration = 0.3f;

  // --- the page ---
  sc::Ref<sc::Text> _levelNumberText;
  sc::Ref<sc::GameObject> _levelLocked;
  sc::Ref<sc::GameObject> _levelCompletedEmpty;
  sc::Ref<sc::Image> _levelCompletedCheckMark;
  sc::Ref<sc::Text> _foundFishText;  // "found/kinds" under the tank
  // The star and the found-fish counter below it follow the tank's lower edge on the screen.
  sc::Ref<sc::RectTransform> _foundFishPanel;
  static constexpr float kUnderTankGap = 12.0f;  // interface units between the tank, the star and the counter

  // --- the tank ---
  sc::Ref<sc::Camera> _aquariumCamera;
  sc::Ref<sc::Transform> _tank;
  // How far in front of the aquarium camera the tank stands while not stepped forward.
  float _tankDistance = 17.0f;
  sc::Ref<sc::Transform> _fishParent;
  sc::Ref<sc::MeshRenderer> _aquariumRenderer;
  std::shared_ptr<sc::Material> _currentLevelMaterial;
  std::shared_ptr<sc::Material> _defaultLevelMaterial;
  std::shared_ptr<sc::Material> _lockedFishMat;
  sc::Ref<sc::MeshRenderer> _unlockedGlass;
  sc::Ref<sc::MeshRenderer> _lockedGlass;
  sc::Ref<sc::GameObject> _unlockAquariumParticles;
  std::string _fishUnlockParticlesTemplate;
  Data::InitialPlayerDataScriptableObject _tuning;

  bool _isFocused = false;
  float _stepForwardDistance = 300.0f;
  int currentNewlyUnlockedFishAnimId = 0;

  void Init(int lvlId, const LevelData& levelData, LevelStatus levelStatus, const std::vector<int>& newUnlockedFish);
  static bool IsFishUnlocked(int levelUiId, int fishId, LevelStatus levelStatus);
  // Wraps the model in a holder at its place, puts it on the fish layer and turns it side-on.
  sc::Transform& PrepareFishDisplay(sc::GameObject& model);
  // revealedCopy: the coloured copy a newly found kind pops out as (hidden until then).
  void FishUnlockAnim(sc::GameObject& model, sc::GameObject* revealedCopy, bool unlocked, bool newly,
                      FishUnlockAnimation animation);
  void PlaySlowFishWobbleAnim(sc::Transform& fish);
  static void SetLayerRecursively(sc::GameObject& object, int layer);
  void MoveForward(bool immediately);
  void MoveBackward(bool immediately);
  void PlayCompleteAnimation();
  void PlayUnlockAnimation();
  // The lock marker is up (a locked level, or one whose unlock has not finished).
  bool IsLockShown() const;

  int LevelId() const { return levelId_; }
  // The level's kinds found so far; a kind popping in counts once it is out of its silhouette.
  int FoundFishCount() const { return foundFish_; }
  int FishKindCount() const { return kindCount_; }
  LevelStatus Status() const { return status_; }
  // The page's step toward the camera, in canvas units (0 at rest, -_stepForwardDistance focused).
  float StepZ() const { return stepZ_; }
  // Places the tank over the page as the aquarium camera sees it.
  void PlaceTank();

 protected:
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void showMarkers(LevelStatus status);
  void showFoundFish();
  void punchFoundFish();
  void clearFish();
  // Steps a to d and f of placing fish index i: the model, its holder, place, scale and colours.
  sc::GameObject* buildFishDisplay(const AquariumFishKind& kind, int index, int kindCount, const LevelData& level,
                                   bool coloured);
  sc::Vec3 fishPosition(int index, int kindCount, const LevelData& level) const;
  sc::Vec3 fishScale(int index, const LevelData& level) const;
  void showSilhouette(sc::GameObject& model, sc::Transform& holder);
  void popIn(sc::Transform& holder, sc::Transform& copy, FishUnlockAnimation animation);
  void revealCopy(sc::Transform& copy, FishUnlockAnimation animation);
  void playRevealTurn(sc::Transform& copy, FishUnlockAnimation animation);
  void spawnFishUnlockParticles(sc::Transform& parent, sc::Vec3 worldPoint);
  void stepTo(float z, bool immediately);
  void placeUnderTank();
  void setBodyMaterial(const std::shared_ptr<sc::Material>& material);
  float worldUnitsPerCanvasUnit() const;

  int levelId_ = 0;
  LevelStatus status_ = LevelStatus::Locked;
  int foundFish_ = 0;
  int kindCount_ = 0;
  float stepZ_ = 0.0f;
  // The locked glass's own materials, put back by Init after an unlock blended them.
  std::vector<std::shared_ptr<sc::Material>> lockedGlassMaterials_;
};

}  // namespace Brindle::Gameplay
