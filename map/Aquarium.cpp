/*
 * Runs the aquarium screen from two inputs: the fish ids gathered between openings and the current
 * level number in GameController. Show switches the canvas on, lets Setup fill one page per level,
 * swaps the cameras and then starts ShowAnimation, which relies on the minLvlId that Setup has
 * just computed. After a win Setup gives the panels the statuses they had before it, and the
 * routine then plays the change. Hide stops the routine wherever it stands and gives the picture
 * back to the main camera.
 */
#include "map/Aquarium.h"

#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnappingScrollView.h"
#include "map/LevelAquarium.h"
#include "map/MapController.h"
#include "map/TemplateShelf.h"
#include "ui/widgets/RightToLeftLayout.h"

#include <algorithm>

namespace Brindle::Gameplay {

namespace {

bool sagaMode() { return RemoteConfigLoader::SagaMapConfig.IsEnabled; }

// Keeps the order of discovery and drops repeats. A repeat would also lengthen the opening, since
// ShowAnimation waits in proportion to the list's size.
void addOnce(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void Aquarium::OnCreate() {
  listen(GameController::OnFishUnlocked, [this](int fishId) { HandleOnFishUnlocked(fishId); });
  if (sc::Button* button = _goFishingButton.get()) listen(button->onClick, [this] { OnGoFishingButtonClick(); });
  // Only the canvas is switched off, not this object, which goes on gathering fish while the
  // screen is closed.
  if (sc::GameObject* canvas = _canvas.get()) canvas->setActive(false);
  if (sc::Camera* camera = _aquariumCamera.get()) camera->setEnabled(false);
}


// The flat list is filled in both modes because ShowAnimation times its wait by it. In saga mode
// the find is also filed under the level current at that moment: fish 0 found on levels 5 and 6
// gives one flat entry but one entry under each level.
void Aquarium::HandleOnFishUnlocked(int fishId) {
  addOnce(_newUnlockedFish, fishId);
  if (sagaMode()) addOnce(_newUnlockedFishForLevel[GameController::_currentUILevel], fishId);
}

// ------------------------------------------------------------------ showing and hiding

void Aquarium::Show(bool newLevelUnlocked) {
  // The canvas goes first so that the pages are laid out while the view is set up.
  _isEnabled = true;
  if (sc::GameObject* canvas = _canvas.get()) canvas->setActive(true);
  Setup(newLevelUnlocked);
  // The pulse started by popGoFishingButton loops without end, so it has to be killed before the
  // button is shown again.
  if (sc::Button* button = _goFishingButton.get()) world().system<sc::TweenSystem>().killAllOf(button->gameObject());
  setCamerasForScreen(true);
  // An earlier opening may still be running, and two routines would move the same panels and view.
  showAnimation_.stop();
  showAnimation_ = startRoutine(ShowAnimation(newLevelUnlocked));
}

void Aquarium::Hide() {
  _isEnabled = false;
  // Closing during the routine's first wait leaves the found-fish lists uncleared, so the next
  // opening presents those fish again.
  showAnimation_.stop();
  if (sc::GameObject* canvas = _canvas.get()) canvas->setActive(false);
  setCamerasForScreen(false);
}

void Aquarium::setCamerasForScreen(bool shown) {
  // The main camera is looked up before it is disabled and then remembered, so that Hide can
  // enable the same one. The aquarium's own camera is refused, as it would otherwise be switched
  // both ways.
  if (!_mainCamera) {
    sc::Camera* main = sc::Camera::findMain(world());
    if (main && main != _aquariumCamera.get()) _mainCamera = main;
  }
  if (sc::Camera* main = _mainCamera.get()) main->setEnabled(!shown);
  if (sc::Camera* own = _aquariumCamera.get()) own->setEnabled(shown);
}

void Aquarium::OnGoFishingButtonClick() {
  // A handler that is set replaces the default entirely, so closing the screen is then its job.
  if (goFishing) {
    goFishing();
    return;
  }
  Hide();
}

// ------------------------------------------------------------------ the panels

void Aquarium::Setup(bool newLevelUnlocked) {
  wasNewLevelUnlocked = newLevelUnlocked;
  const int current = GameController::_currentUILevel;
  // At least the level just played and the current one, whatever the tuning says.
  const int distance = std::max(1, _initialPlayerData.AquariumLevelVisibilityDistance);
  // The range is half open: maxLvlId itself gets no page. With level 10 and distance 3 it runs
  // from 7 to 13, giving six pages for levels 7 to 12. At level 1 the lower end is held at 1,
  // leaving levels 1 to 3.
  minLvlId = std::max(1, current - distance);
  maxLvlId = current + distance;
  if (sagaMode()) {
    _currentStageFirstLvlNr = MapController::CalculateStageFirstLevel(current);
    _currentStageLastLvlNr =
        _currentStageFirstLvlNr + MapController::CalculateNumberOfLevelsOnStage(_currentStageFirstLvlNr, 0) - 1;
  }
  sc::SnappingScrollView* view = _scrollSnap.get();
  if (!view) return;
  view->setup();
  // Outside saga mode this turns the statuses back to before the win. With level 10 now current,
  // panel 9 is judged as 10 and shows Current, while panel 10 is judged as 11 and shows Locked,
  // ready for the completion and unlock animations.
  const int shift = newLevelUnlocked ? 1 : 0;
  // Static, so that the reference taken in the loop can point at a living empty list without
  // copying.
  static const std::vector<int> kNone;
  for (int k = 0; k < maxLvlId - minLvlId; ++k) {
    // Pages from earlier openings are reused for new levels; only the shortfall is added.
    if (k >= view->pageCount()) {
      sc::GameObject* page = view->addPage(_levelAquariumTemplate);
      if (!page) return;
      if (auto* rect = page->getComponent<sc::RectTransform>()) UI::RightToLeftLayout::MatchLayer(*rect);
    }
    LevelAquarium* panel = panelAt(k);
    const int level = minLvlId + k;
    const LevelData* data = levelDataOf(level);
    if (!panel || !data) continue;
    const LevelStatus status = CalculateLevelStatus(level + shift, current);
    const auto found = _newUnlockedFishForLevel.find(level);
    // Outside saga mode every panel initialised here is given the same flat list; in saga mode a
    // panel gets only the finds filed under its own level.
    const std::vector<int>& newlyFound =
        !sagaMode() ? _newUnlockedFish : (found != _newUnlockedFishForLevel.end() ? found->second : kNone);
    panel->_tuning = _initialPlayerData;
    panel->_aquariumCamera = _aquariumCamera;
    panel->Init(level, *data, status, newlyFound);
  }
  view->setup();
}

// In saga mode the stage bounds must already have been set by Setup. With a stage of levels 5 to
// 9, level 4 is Completed and 10 is Locked, while 7 is Current unless its record says completed;
// having no record also means Current.
Aquarium::LevelStatus Aquarium::CalculateLevelStatus(int lvlId, int currentLevelId) const {
  if (!sagaMode()) {
    if (lvlId < currentLevelId) return LevelStatus::Completed;
    return lvlId == currentLevelId ? LevelStatus::Current : LevelStatus::Locked;
  }
  if (lvlId < _currentStageFirstLvlNr) return LevelStatus::Completed;
  if (lvlId > _currentStageLastLvlNr) return LevelStatus::Locked;
  for (const Data::LevelCompletionData& record : GameController::StageLevelsCompletionData())
    if (record.levelId == lvlId) return record.isCompleted ? LevelStatus::Completed : LevelStatus::Current;
  return LevelStatus::Current;
}

const LevelData* Aquarium::levelDataOf(int lvlUiId) {
  const std::vector<std::string>& levels = GameController::_levelSet;
  const int index = GameController::CalculateLevelId(lvlUiId);
  if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
  sc::GameObject* sample = world().system<TemplateShelf>().Sample(levels[static_cast<std::size_t>(index)]);
  return sample ? sample->getComponent<LevelData>() : nullptr;
}

std::vector<LevelAquarium*> Aquarium::Panels() const {
  std::vector<LevelAquarium*> panels;
  if (const sc::SnappingScrollView* view = _scrollSnap.get())
    for (sc::GameObject* page : view->pages())
      if (auto* panel = page->getComponent<LevelAquarium>()) panels.push_back(panel);
  return panels;
}

// Out-of-range indices give null, negative ones included; ShowAnimation depends on this when there
// is no page before the current one.
LevelAquarium* Aquarium::panelAt(int index) const {
  const std::vector<LevelAquarium*> panels = Panels();
  return index >= 0 && index < static_cast<int>(panels.size()) ? panels[static_cast<std::size_t>(index)] : nullptr;
}

// ------------------------------------------------------------------ the opening animation

sc::Routine Aquarium::ShowAnimation(bool newLevelUnlocked) {
  sc::SnappingScrollView* view = _scrollSnap.get();
  if (!view || view->pageCount() == 0) co_return;
  // Level numbers become page indices here. With level 10 and minLvlId 7 the current page is 3 and
  // the won page 2; at level 1 they are 0 and -1.
  const int current = GameController::_currentUILevel - minLvlId;
  const int won = current - 1;
  // Opened after a win with no panel for the level won (level 1 was never played): show as usual.
  const bool replay = newLevelUnlocked && panelAt(won) != nullptr;

  if (replay) {
    for (LevelAquarium* panel : Panels()) panel->MoveBackward(true);
    hideGoFishingButton();
    view->setStartingPage(won);
    view->goToPage(won, false);
    panelAt(won)->MoveForward(true);
  } else {
    view->setStartingPage(current);
    view->goToPage(current, false);
    showGoFishingButtonAtRest();
  }

  // Time for the finds to appear one by one: three finds at 0.5 seconds each wait 1.5 seconds, and
  // none wait zero.
  co_await sc::waitSeconds(_initialPlayerData.AquariumSingleFishUnlockAnimDuration *
                           static_cast<float>(_newUnlockedFish.size()));
  _newUnlockedFish.clear();
  _newUnlockedFishForLevel.clear();

  if (!replay) {
    for (LevelAquarium* panel : Panels()) panel->MoveBackward(false);
    if (LevelAquarium* panel = panelAt(current)) panel->MoveForward(true);
    co_return;
  }

  centeringStarted = true;
  if (LevelAquarium* panel = panelAt(won)) panel->PlayCompleteAnimation();
  co_await sc::waitSeconds(_initialPlayerData.AquariumLevelStatusChangeAnimDuration);

  // Panels are looked up again after each wait instead of holding pointers across it. Saga mode
  // skips the slide and the unlock, and goes straight to the button.
  if (!sagaMode()) {
    if (LevelAquarium* panel = panelAt(won)) panel->MoveBackward(false);
    co_await sc::waitSeconds(_initialPlayerData.AquariumMoveForwardBackwardAnimDuration);
    view->goToPage(current, true);
    // Longer than the 0.3 second snap that buildLevelsView sets, so the page is at rest before its
    // panel steps forward.
    co_await sc::waitSeconds(kSlideSettleSeconds);
    if (LevelAquarium* panel = panelAt(current)) panel->MoveForward(false);
    co_await sc::waitSeconds(_initialPlayerData.AquariumMoveForwardBackwardAnimDuration);
    if (LevelAquarium* panel = panelAt(current)) {
      panel->PlayUnlockAnimation();
      // The button to play the level comes once its lock is gone.
      sc::Ref<LevelAquarium> unlocking(*panel);
      // The weak reference also ends the wait if the panel is destroyed meanwhile.
      co_await sc::waitUntil([unlocking] { return !unlocking || !unlocking->IsLockShown(); });
    }
  }
  popGoFishingButton();
}

// ------------------------------------------------------------------ the go-fishing button

void Aquarium::hideGoFishingButton() {
  if (sc::Button* button = _goFishingButton.get()) button->gameObject().setActive(false);
}

void Aquarium::showGoFishingButtonAtRest() {
  sc::Button* button = _goFishingButton.get();
  if (!button) return;
  // It may have been left hidden, or mid-pulse, by an opening closed before its animation ended.
  button->transform().setLocalScale(sc::Vec3(1.0f));
  button->gameObject().setActive(true);
}

void Aquarium::popGoFishingButton() {
  sc::Button* button = _goFishingButton.get();
  if (!button) return;
  sc::Transform& t = button->transform();
  t.setLocalScale(sc::Vec3(0.01f));
  button->gameObject().setActive(true);
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  sc::Ref<sc::Transform> ref(t);
  tweens.scaleTo(t, sc::Vec3(kButtonPopScale), kButtonPopSeconds)
      .setEase(sc::Ease::OutQuad)
      .onComplete([&tweens, ref] {
        // The button has reached 1.1 here, so the endless yoyo swings between 1.1 and 1.0.
        if (sc::Transform* pulsing = ref.get())
          tweens.scaleTo(*pulsing, sc::Vec3(1.0f), kButtonPulseSeconds)
              .setEase(sc::Ease::InOutSine)
              .setLoops(-1, sc::LoopMode::Yoyo);
      });
}

}  // namespace Brindle::Gameplay
