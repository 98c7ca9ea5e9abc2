#pragma once
// The screen controller of the game scene: decides what the player sees around a level. A loaded
// level opens the between-levels screen (upgrade panel and play button), the level aquarium or
// the saga map, or on level number 1 starts at once; a started level shows the playing overlay
// (level number, targets, restart button, hints); the level's end opens its offer. Whatever
// happened since the last load (won, restarted before or after starting) decides the next screen.
//
// The game interface hands the controller the other screens and the hubs it takes panels from;
// each one may be missing, and what is missing is skipped. Without a saga map template the map
// counts as off.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "ui/screens/ScreenAfterLoad.h"
#include "ui/widgets/FeatureScenes.h"
#include "ui/widgets/ScreenEvents.h"

#include <string>

namespace sc {
class Button;
class GameObject;
class RectTransform;
class SafeArea;
class Text;
class Transform;
}  // namespace sc

namespace Brindle::Gameplay {
class Aquarium;
class GameController;
class MapController;
}

namespace Brindle::UI {

class HandHint;
class LevelNumberBanner;
class MainHeaderHub;
class NetTooSmallPopup;
class RV_CohortLevelCompleteController;
class RV_NetTooSmallPopup;
class RV_OutOfEnergyPanelController;
class TargetAmountControllerHUB;
class UpgradeUIController;
class UpgradeUIHub;

class UIController : public sc::Behaviour, public ScreenEvents {
 public:
  static constexpr sc::Vec3 kSagaMapPosition{2000.0f, 0.0f, 0.0f};
  static constexpr float kNetTooSmallDelay = 0.5f;
  static constexpr const char* kFishTankScene = FeatureScenes::kFishTank;
  static constexpr const char* kShopScene = FeatureScenes::kShop;

  // --- scene layout ---
  sc::Ref<sc::Transform> _betweenLevelsScreen;  // the play button and the level title
  sc::Ref<LevelNumberBanner> _levelNo;
  sc::Ref<HandHint> _tutorial;
  sc::Ref<HandHint> _tutorialPull;
  sc::Ref<sc::Text> _levelNoTxt;
  sc::Ref<sc::GameObject> _showAquariumButton;
  sc::Ref<sc::GameObject> _maskAnimator;
  sc::Ref<sc::RectTransform> _settingsButton;
  std::string sagaMapTemplate = "SagaMap";

  // --- handed over by the game interface (each may be missing) ---
  sc::Ref<Gameplay::GameController> gameController;  // whose level object the aquarium hides
  sc::Ref<RV_CohortLevelCompleteController> _rvCohortLevelComplete;
  sc::Ref<RV_OutOfEnergyPanelController> _rvOutOfEnergyPopup;
  sc::Ref<NetTooSmallPopup> _netTooSmallPopup;
  sc::Ref<RV_NetTooSmallPopup> _rvNetTooSmallPopup;
  sc::Ref<Gameplay::Aquarium> _aquarium;
  sc::Ref<MainHeaderHub> _headerHub;
  sc::Ref<UpgradeUIHub> _upgradeUIHub;
  sc::Ref<TargetAmountControllerHUB> targetsPanels;
  sc::Ref<sc::SafeArea> m_SafeArea;  // found among the children
  sc::Ref<Gameplay::MapController> _sagaMap;  // made from the template on first showing
  // Taken from their hubs at every load.
  sc::Ref<sc::Button> _restartButton;
  sc::Ref<UpgradeUIController> upgradeUIController;

  // --- state ---
  bool _forceUpgradeViewAfterLoading = false;
  bool _tutorialShown = false;
  bool _tutorialPullShown = false;
  bool _wasCompleted = false;
  bool _wasRestarted = false;
  bool _wasRestartedAfterStart = false;
  // A level played at once on loading keeps the restart button hidden when it starts.
  bool startedOnLoad_ = false;
  int currentlevelIndex = -1;
  sc::Vec2 _settingsButtonStartPosition{0.0f, 0.0f};

  // --- operations ---
  void ShowWinTxt();
  void ShowFailTxt();
  void UpdateLevelNo();
  void ShowAquarium(bool newLevelUnlocked);
  void HideAquarium();
  void OnNextAquariumButtonClick();
  void ShowSagaMap(bool newLevelUnlocked);
  void HideSagaMap();
  void ShowUpgradeUI();
  void HideUpgradeUI();
  void ShowTutorial();
  void HideTutorial();
  void ShowPullTutorial();
  void HidePullTutorial();
  void ShowFishTank();
  void ShowShop();
  void PlayClickSound();
  void OnPlayButtonClick();
  void TryToShowNetToBigPopup(int _FishSize, int _NetSize);
  void ListenLevelComplete();
  void ListenLevelRestarted();
  void ListenLevelLoaded(int levelIndex);
  bool IsLoadedLevelNew(int levelIndex) const;
  void ListenLevelStarted();

  // The map counts as on only when the configuration turns it on, outside the experienced-fisher
  // layout, and the scene can build it.
  bool SagaMapEnabled() const;
  bool UpgradeScreenShown() const { return upgradeScreenShown_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void takeFromHubs();
  void setTargetsPanelShown(bool shown);
  void showLevelNumberText();
  void setRestartButtonShown(bool shown);
  void setLevelObjectActive(bool active);
  void hideLevelEndScreens();
  LoadFacts factsOfLoad(int levelIndex) const;
  void openAfterLoad(LoadedScreen screen);
  void loadScene(const char* name);

  bool upgradeScreenShown_ = false;
};

}  // namespace Brindle::UI
