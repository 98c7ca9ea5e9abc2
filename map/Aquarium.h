#pragma once
// The level aquarium screen: a row of level aquariums around the current level in a snapping
// scroll view, drawn by a camera of its own while the game camera is off. Opened right after a
// win it replays the progress: the kinds found in the level just won pop in one after the other,
// its star fills, the view slides to the next level, whose aquarium steps forward and unlocks,
// and the go-fishing button pops in. The screen controller opens and closes it.
//
// Kinds found are gathered from GameController::OnFishUnlocked between openings and cleared by
// every opening. In saga mode the levels of the player's stage are all open at once.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "fisherman/InitialPlayerDataScriptableObject.h"
#include "map/LevelStatus.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sc {
class Button;
class Camera;
class GameObject;
class SnappingScrollView;
}  // namespace sc

namespace Brindle::Gameplay {

class LevelAquarium;
class LevelData;

class Aquarium : public sc::Behaviour {
 public:
  using LevelStatus = Brindle::Gameplay::LevelStatus;

  static constexpr float kSlideSettleSeconds = 0.5f;
  static constexpr float kButtonPopScale = 1.1f;
  static constexpr float kButtonPopSeconds = 0.3f;
  static constexpr float kButtonPulseSeconds = 0.5f;

  Data::InitialPlayerDataScriptableObject _initialPlayerData;
  sc::Ref<sc::Camera> _mainCamera;  // found when first needed unless set
  sc::Ref<sc::Camera> _aquariumCamera;
  sc::Ref<sc::GameObject> _canvas;
  sc::Ref<sc::SnappingScrollView> _scrollSnap;
  std::string _levelAquariumTemplate = "LevelAquarium";
  sc::Ref<sc::Button> _goFishingButton;

  bool wasNewLevelUnlocked = false;
  int minLvlId = 1;
  int maxLvlId = 1;
  int _currentStageFirstLvlNr = 1;
  int _currentStageLastLvlNr = 1;
  bool centeringStarted = false;
  bool _isEnabled = false;
  std::vector<int> _newUnlockedFish;
  std::map<int, std::vector<int>> _newUnlockedFishForLevel;

  void Show(bool newLevelUnlocked);
  void Hide();
  void Setup(bool newLevelUnlocked);
  LevelStatus CalculateLevelStatus(int lvlId, int currentLevelId) const;
  sc::Routine ShowAnimation(bool newLevelUnlocked);
  void HandleOnFishUnlocked(int fishId);

  // The panels in page order; panel k shows level minLvlId + k.
  std::vector<LevelAquarium*> Panels() const;
  bool IsShowing() const { return _isEnabled; }
  // What the go-fishing button does: the game interface hands it to the screen controller. Unset,
  // the screen closes itself.
  std::function<void()> goFishing;
  void OnGoFishingButtonClick();

 protected:
  void OnCreate() override;

 private:
  // The level of that displayed number as its template defines it; null without a level set.
  const LevelData* levelDataOf(int lvlUiId);
  void setCamerasForScreen(bool shown);
  void hideGoFishingButton();
  void showGoFishingButtonAtRest();
  void popGoFishingButton();
  LevelAquarium* panelAt(int index) const;

  sc::RoutineHandle showAnimation_;
};

}  // namespace Brindle::Gameplay
