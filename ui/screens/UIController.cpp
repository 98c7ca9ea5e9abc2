/*
 * Turns level events and button clicks into screens shown and hidden. Completion, failure and
 * restart leave flags behind; the next load gathers them in factsOfLoad, has ChooseScreenAfterLoad
 * pick a screen, opens it and clears the flags. The upgrade screen, the aquarium and the map
 * replace one another through their show and hide methods, which call each other, so the order of
 * those calls decides what stays visible. References are checked before use, and an absent screen
 * is passed over.
 */
#include "ui/screens/UIController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "fisherman/NetTransformController.h"
#include "goals/NetTooSmallPopup.h"
#include "goals/RV_CohortLevelCompleteController.h"
#include "goals/RV_NetTooSmallPopup.h"
#include "goals/RV_OutOfEnergyPanelController.h"
#include "goals/TargetAmountControllerHUB.h"
#include "map/Aquarium.h"
#include "map/MapController.h"
#include "ui/localization/Localization.h"
#include "ui/tutorials/LevelTutorial.h"
#include "ui/widgets/HandHint.h"
#include "ui/widgets/LevelNumberBanner.h"
#include "ui/widgets/LevelTitle.h"
#include "ui/widgets/LockedDuringPlay.h"
#include "ui/widgets/MainHeaderHub.h"
#include "ui/widgets/MainPlayButton.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradeUIHub.h"

#include <string>
#include <utility>
#include "variants/UpgradeTableController.h"

namespace Brindle::UI {

namespace {

using Gameplay::GameController;
using Gameplay::RemoteConfigLoader;
namespace Keys = Data::PrefsKeys;

// Up to this level number, leaving the aquarium always comes back to the upgrade screen.
constexpr int kLastLevelBeforeMapScreens = 3;

bool idleArcade() { return RemoteConfigLoader::IdleArcadeConfig.IsEnabled; }
bool experiencedFisher() { return RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled; }

bool sagaMapIntroduced() { return Gameplay::Runtime::store().getInt(Keys::SagaMapWasIntroduced, 0) == 1; }

// Scale 0 hides a screen while its object stays active; a null target is ignored.
void setScale(sc::Transform* target, float scale) {
  if (target) target->setLocalScale(sc::Vec3(scale));
}

void setObjectActive(sc::GameObject* object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

// ------------------------------------------------------------------ life of the controller

void UIController::OnCreate() {
  // Kept as the fixed origin for the shift in ShowUpgradeUI, so showing that screen twice does not
  // move the button twice.
  if (sc::RectTransform* settings = _settingsButton.get()) _settingsButtonStartPosition = settings->anchoredPosition();
  listen(GameController::OnLevelComplete, [this] {
    ShowWinTxt();
    ListenLevelComplete();
  });
  listen(GameController::OnLevelFail, [this] { ShowFailTxt(); });
  listen(GameController::OnLevelLoaded, [this](int levelIndex) { ListenLevelLoaded(levelIndex); });
  listen(GameController::OnLevelStarted, [this] { ListenLevelStarted(); });
  listen(GameController::OnLevelRestarted, [this] { ListenLevelRestarted(); });
  listen(Gameplay::NetTransformController::OnTooBigFish,
         [this](int fishSize, int netSize) { TryToShowNetToBigPopup(fishSize, netSize); });
  listen(MainPlayButton::OnMainPlayButtonClicked, [this] { OnPlayButtonClick(); });
  listen(IdleArcade::UpgradeTableController::OnShowUpgradeRequested, [this] { ShowUpgradeUI(); });
  listen(IdleArcade::UpgradeTableController::OnHideUpgradeRequested, [this] { HideUpgradeUI(); });
  listen(Kestrel::Distribution::Localization::languageChanged, [this] { showLevelNumberText(); });
  m_SafeArea = gameObject().getComponentInChildren<sc::SafeArea>(true);
  takeFromHubs();
  if (idleArcade()) {
    // Hidden by scale and not by activity, so a later setRestartButtonShown(true) activates the
    // button without making it visible.
    if (sc::Button* restart = _restartButton.get()) restart->transform().setLocalScale(sc::Vec3(0.0f));
  }
}

// Runs at creation and again on each level load, so the button and panel in use follow what the
// hubs return at that time. Without a hub the earlier reference stays.
void UIController::takeFromHubs() {
  if (const MainHeaderHub* header = _headerHub.get()) _restartButton = header->RestartButton();
  if (const UpgradeUIHub* upgrades = _upgradeUIHub.get()) upgradeUIController = upgrades->UpgradeUIController();
}

void UIController::OnStart() {
  showLevelNumberText();
  if (GameController::_currentUILevel == 1) {
    listen(GameController::OnNetEnteredWater, [this] { ShowPullTutorial(); });
    listen(GameController::OnNetPulledFrowWater, [this] { HidePullTutorial(); });
  }
  if (SagaMapEnabled()) setObjectActive(_maskAnimator.get(), true);
  if (experiencedFisher()) {
    if (sc::SafeArea* safeArea = m_SafeArea.get()) safeArea->apply();
  }
}

void UIController::OnUpdate() {
  // A press anywhere dismisses the hint; the flag keeps later presses from hiding it again.
  if (_tutorialShown && world().input().pointerPressed()) HideTutorial();
}

// The experienced fisher's generated levels are never chosen on the map (its layout always goes to
// the upgrade screen), so there the map counts as off, and the upgrade screen is never held back
// for a map that does not come.
bool UIController::SagaMapEnabled() const {
  // The template must exist as well, because ShowSagaMap makes the map from it on first use.
  return RemoteConfigLoader::SagaMapConfig.IsEnabled && !experiencedFisher() && world().templates().has(sagaMapTemplate);
}

// ------------------------------------------------------------------ level events

void UIController::ListenLevelLoaded(int levelIndex) {
  // Comes before the restart button is hidden, so that the change reaches the button the hub
  // returns now.
  takeFromHubs();
  setRestartButtonShown(false);
  // The facts must be gathered before the end of this method, where the previous level index and
  // the history flags are overwritten.
  const LoadedScreen screen = ChooseScreenAfterLoad(factsOfLoad(levelIndex));
  if (screen == LoadedScreen::PlayAtOnce) {
    HideAquarium();
    // Set before the start is requested, because ListenLevelStarted uses this flag to keep the
    // restart button hidden for such a level.
    startedOnLoad_ = true;
    // Runs as soon as every listener has heard the load.
    GameController::StartLevel();
  } else {
    openAfterLoad(screen);
    setTargetsPanelShown(false);
    hideLevelEndScreens();
    if (LevelNumberBanner* banner = _levelNo.get()) banner->SetShown(false);
  }
  // The history counts for one load only; left set, a single failure would go on forcing the
  // upgrade view.
  _forceUpgradeViewAfterLoading = false;
  currentlevelIndex = levelIndex;
  _wasCompleted = false;
  _wasRestarted = false;
  _wasRestartedAfterStart = false;
}

LoadFacts UIController::factsOfLoad(int levelIndex) const {
  LoadFacts facts;
  facts.levelNumber = GameController::_currentUILevel;
  facts.tutorialLevels = GameController::NumberOfTutorialLevels;
  facts.forceUpgradeView = _forceUpgradeViewAfterLoading;
  facts.experiencedFisher = experiencedFisher();
  facts.sagaMap = SagaMapEnabled();
  const Gameplay::MapController* map = _sagaMap.get();
  // With no map made yet, the level counts as not started from it.
  facts.levelStartedFromMap = map && map->IsInGameplay;
  facts.levelIsNew = IsLoadedLevelNew(levelIndex);
  facts.wasCompleted = _wasCompleted;
  facts.wasRestarted = _wasRestarted;
  facts.wasRestartedAfterStart = _wasRestartedAfterStart;
  return facts;
}

void UIController::openAfterLoad(LoadedScreen screen) {
  switch (screen) {
    case LoadedScreen::Aquarium:
      ShowAquarium(true);
      break;
    case LoadedScreen::SagaMap:
      // The order matters: HideAquarium can bring up the upgrade screen, and ShowSagaMap hides it
      // again.
      HideAquarium();
      ShowSagaMap(false);
      break;
    case LoadedScreen::UpgradesNoMap:
      // With the map enabled and a level above 3, HideAquarium leaves the upgrade screen alone; it
      // is HideSagaMap that shows it.
      HideAquarium();
      HideSagaMap();
      break;
    // HideAquarium shows the upgrade screen itself whenever the map is off or the level is at most
    // 3. PlayAtOnce is handled by the caller before it gets here.
    case LoadedScreen::Upgrades:
    case LoadedScreen::PlayAtOnce:
      HideAquarium();
      break;
  }
}

bool UIController::IsLoadedLevelNew(int levelIndex) const {
  // An index of -1 means nothing was loaded before, so the first load is not new. After level 4,
  // loading 5 is new and loading 4 again is not.
  return currentlevelIndex != -1 && currentlevelIndex != levelIndex;
}

void UIController::ListenLevelComplete() { _wasCompleted = true; }

void UIController::ListenLevelRestarted() {
  _wasRestarted = true;
  // Captured at the moment of the restart, as the load that uses it comes later.
  _wasRestartedAfterStart = GameController::LevelStarted;
}

void UIController::ListenLevelStarted() {
  UpdateLevelNo();
  HideUpgradeUI();
  setTargetsPanelShown(true);
  if (LevelNumberBanner* banner = _levelNo.get()) banner->SetShown(true);
  // Reads and clears the flag in one step: a level started by its own load hides the restart
  // button, and the next ordinary start shows it.
  setRestartButtonShown(!std::exchange(startedOnLoad_, false));
}

void UIController::UpdateLevelNo() {
  hideLevelEndScreens();
  showLevelNumberText();
  if (LevelNumberBanner* banner = _levelNo.get()) banner->SetTrigger(LevelNumberBanner::kShowTrigger);
  if (!idleArcade()) ShowTutorial();
}

void UIController::ShowWinTxt() {
  if (RV_CohortLevelCompleteController* offer = _rvCohortLevelComplete.get()) offer->Show();
  setRestartButtonShown(false);
}

void UIController::ShowFailTxt() {
  // Makes the next load of level 1 open the upgrade screen where it would otherwise start playing
  // at once.
  _forceUpgradeViewAfterLoading = true;
  if (RV_OutOfEnergyPanelController* offer = _rvOutOfEnergyPopup.get()) offer->Show();
}

void UIController::TryToShowNetToBigPopup(int _FishSize, int _NetSize) {
  // The delayed call holds a Ref to the popup, which may be gone when the delay ends; the sizes
  // are captured by value.
  sc::Ref<RV_NetTooSmallPopup> popup = _rvNetTooSmallPopup;
  world().system<sc::TweenSystem>().delayedCall(*this, kNetTooSmallDelay, [popup, _FishSize, _NetSize] {
    if (RV_NetTooSmallPopup* shown = popup.get()) shown->Show(_FishSize, _NetSize);
  });
}

// ------------------------------------------------------------------ between-levels screen

void UIController::ShowUpgradeUI() {
  // In idle arcade the screen is allowed only while a level is running. Before the start or after
  // the finish, a request to show it hides it.
  if (idleArcade() && (!GameController::LevelStarted || GameController::LevelFinished)) {
    HideUpgradeUI();
    return;
  }
  if (SagaMapEnabled()) {
    if (sagaMapIntroduced()) {
      setRestartButtonShown(true);
      // Moves the settings button down by its own height from the remembered start: from y = -40
      // with height 100 it goes to -140.
      if (sc::RectTransform* settings = _settingsButton.get())
        settings->setAnchoredPosition({_settingsButtonStartPosition.x,
                                       _settingsButtonStartPosition.y - settings->size().y});
    } else {
      setRestartButtonShown(false);
    }
  }
  // With the fish tank enabled this button is left untouched, both here and in HideUpgradeUI.
  if (!FeatureScenes::FishTankEnabled(world())) setObjectActive(_showAquariumButton.get(), true);
  setScale(_betweenLevelsScreen.get(), 1.0f);
  if (UpgradeUIController* panel = upgradeUIController.get()) setScale(&panel->transform(), 1.0f);
  upgradeScreenShown_ = true;
}

void UIController::HideUpgradeUI() {
  if (!FeatureScenes::FishTankEnabled(world())) setObjectActive(_showAquariumButton.get(), false);
  // Puts the settings button back by assigning the start position, so it is correct even if the
  // button was not shifted before.
  if (SagaMapEnabled() && sagaMapIntroduced()) {
    if (sc::RectTransform* settings = _settingsButton.get()) settings->setAnchoredPosition(_settingsButtonStartPosition);
  }
  setScale(_betweenLevelsScreen.get(), 0.0f);
  if (UpgradeUIController* panel = upgradeUIController.get()) setScale(&panel->transform(), 0.0f);
  upgradeScreenShown_ = false;
}

void UIController::OnPlayButtonClick() {
  // The click is announced before the start is requested.
  OnUIButtonClick.raise();
  GameController::StartLevel();
}

// ------------------------------------------------------------------ aquarium and map

void UIController::ShowAquarium(bool newLevelUnlocked) {
  // Without an aquarium screen to show, the player goes on from the upgrade screen.
  Gameplay::Aquarium* aquarium = _aquarium.get();
  if (!aquarium) {
    HideAquarium();
    return;
  }
  HideUpgradeUI();
  // The level is switched off under the aquarium; HideAquarium turns it back on when it returns to
  // the upgrade screen.
  setLevelObjectActive(false);
  aquarium->Show(newLevelUnlocked);
  setRestartButtonShown(false);
  // Raised once the screens have changed; the fish tank button listens to this event to slide back
  // in.
  OnShowAquarium.raise();
  OnUIButtonClick.raise();
}

void UIController::HideAquarium() {
  // With the map enabled, level 3 still returns to the upgrade screen, while from level 4 on this
  // is skipped and the caller decides what follows.
  if (!SagaMapEnabled() || GameController::_currentUILevel <= kLastLevelBeforeMapScreens) {
    ShowUpgradeUI();
    setLevelObjectActive(true);
  }
  // Called even if the aquarium was not open, since the load path comes through here without
  // showing it first.
  if (Gameplay::Aquarium* aquarium = _aquarium.get()) aquarium->Hide();
  OnHideAquarium.raise();
  if (idleArcade()) {
    ShowTutorial();
    // From here until the next start, ShowUpgradeUI in idle arcade turns into a hide.
    GameController::LevelStarted = false;
    GameController::LevelFinished = false;
  }
}

void UIController::OnNextAquariumButtonClick() {
  OnUIButtonClick.raise();
  HideAquarium();
  // With two tutorial levels the map opens from level 4, exactly where HideAquarium stops showing
  // the upgrade screen. If the two limits drifted apart, a level between them could get both
  // screens or neither.
  if (SagaMapEnabled() && GameController::_currentUILevel > GameController::NumberOfTutorialLevels + 1)
    ShowSagaMap(false);
}

// The map shows what is new from the stage records itself; the flag changes nothing here.
void UIController::ShowSagaMap([[maybe_unused]] bool newLevelUnlocked) {
  // Written first, so HideUpgradeUI below already sees the map as introduced and resets the
  // settings button.
  Gameplay::Runtime::store().setInt(Keys::SagaMapWasIntroduced, 1);
  HideUpgradeUI();
  ShowTutorial();
  setLevelObjectActive(false);
  // The map is made once and kept; later calls only activate it again.
  if (Gameplay::MapController* map = _sagaMap.get()) {
    map->gameObject().setActive(true);
  } else if (sc::GameObject* made = world().instantiate(sagaMapTemplate, kSagaMapPosition, sc::identityRotation())) {
    _sagaMap = made->getComponent<Gameplay::MapController>();
    if (Gameplay::MapController* created = _sagaMap.get()) {
      // The map's callback holds a Ref in place of a bare pointer, so it does nothing once this
      // controller is gone.
      const sc::Ref<UIController> self(this);
      created->Init({[self] {
                       if (self) self->HideTutorial();
                     },
                     gameController});
    }
  }
  // Looked up again because the map may have just been made, or may still be absent if making it
  // failed.
  if (Gameplay::MapController* map = _sagaMap.get()) map->Show();
  setRestartButtonShown(false);
  OnShowSagaMap.raise();
}

void UIController::HideSagaMap() {
  ShowUpgradeUI();
  // A map already switched off is skipped, so its Hide is not run for a map that is not open.
  if (Gameplay::MapController* map = _sagaMap.get(); map && map->gameObject().activeSelf()) {
    // Put away from here rather than by a level started on it: the level's look comes back.
    if (!map->IsInGameplay) map->Hide();
    map->gameObject().setActive(false);
  }
  OnHideSagaMap.raise();
}

// ------------------------------------------------------------------ hints

void UIController::ShowTutorial() {
  // Set even when there is no hint object; the next press clears it through HideTutorial.
  _tutorialShown = true;
  if (HandHint* hint = _tutorial.get()) hint->Show();
  // The hint's hand is the level's, over the water.
  showLevelTutorial(world());
}

void UIController::HideTutorial() {
  _tutorialShown = false;
  if (HandHint* hint = _tutorial.get()) hint->Hide();
}

// Heard from the first level on, as the scene started there; the later levels of the same scene
// never show it.
void UIController::ShowPullTutorial() {
  // HidePullTutorial does not reset the flag, so the hint appears at most once in this
  // controller's life, however often the net enters the water.
  if (_tutorialPullShown || GameController::_currentUILevel != 1) return;
  _tutorialPullShown = true;
  if (HandHint* hint = _tutorialPull.get()) hint->Show();
}

void UIController::HidePullTutorial() {
  if (HandHint* hint = _tutorialPull.get()) hint->Hide();
}

// ------------------------------------------------------------------ other scenes

void UIController::ShowFishTank() {
  // A won level is left by its own end screens: the tank opened from them would bring the player
  // back to the level already won, to play it again.
  if (const GameController* game = gameController.get(); game && game->_gameWon) {
    sc::log::info("the fish tank opens once the won level has gone on to the next");
    return;
  }
  // Nor over a level being played: its catch so far would be lost.
  if (LockedDuringPlay::LevelInPlay()) {
    sc::log::info("the fish tank opens once the level in play is won or lost");
    return;
  }
  // Reached only after both refusals, so a refused tap leaves the stored wobble mark as it was.
  Gameplay::Runtime::store().setInt(Keys::IsWobbling, 0);
  loadScene(kFishTankScene);
}

void UIController::ShowShop() {
  OnUIButtonClick.raise();
  loadScene(kShopScene);
}

void UIController::PlayClickSound() { OnUIButtonClick.raise(); }

void UIController::loadScene(const char* name) {
  // A failed load is only logged, and the player stays in the current scene.
  if (!world().loadScene(name)) sc::log::warn("there is no scene \"{}\" to open; the game scene stays", name);
}

// ------------------------------------------------------------------ helpers

void UIController::showLevelNumberText() {
  sc::Text* text = _levelNoTxt.get();
  if (!text) return;
  // Built from the current level number on each call, so the same method serves the start, a level
  // change and a change of language.
  text->setText(LevelTitle::Caption(GameController::_currentUILevel));
}

void UIController::setRestartButtonShown(bool shown) {
  if (sc::Button* restart = _restartButton.get()) restart->gameObject().setActive(shown);
}

void UIController::setLevelObjectActive(bool active) {
  const GameController* controller = gameController.get();
  // Without a controller the object is null, which setObjectActive ignores.
  setObjectActive(controller ? controller->levelInstance() : nullptr, active);
}

void UIController::setTargetsPanelShown(bool shown) {
  if (TargetAmountControllerHUB* panels = targetsPanels.get()) panels->SetPanelShown(shown);
}

// Runs both when a load opens a screen and when a level starts, so an offer or popup from the last
// attempt does not stay over the new one.
void UIController::hideLevelEndScreens() {
  if (RV_CohortLevelCompleteController* offer = _rvCohortLevelComplete.get()) offer->Hide();
  if (RV_OutOfEnergyPanelController* offer = _rvOutOfEnergyPopup.get()) offer->Hide();
  if (NetTooSmallPopup* popup = _netTooSmallPopup.get()) popup->Hide();
  if (RV_NetTooSmallPopup* popup = _rvNetTooSmallPopup.get()) popup->Hide();
}

// Back as a new process finds them (sc::StaticState).
namespace {
// The constant exists for its initializer, which registers the reset at program start. Clearing
// the five events drops listeners that would otherwise carry over from the previous run.
[[maybe_unused]] const bool kScreenEventsStaticsOwned = sc::StaticState::registerReset("ScreenEvents", [] {
  ScreenEvents::OnUIButtonClick.clear();
  ScreenEvents::OnShowAquarium.clear();
  ScreenEvents::OnHideAquarium.clear();
  ScreenEvents::OnShowSagaMap.clear();
  ScreenEvents::OnHideSagaMap.clear();
});
}  // namespace

}  // namespace Brindle::UI
