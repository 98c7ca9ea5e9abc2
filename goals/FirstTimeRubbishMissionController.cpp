/*
 * Subscribes to level starts once, hides itself, and then waits as an inactive object until a
 * level start passes ShouldOpen. Opening marks the introduction as shown, fills in the mission and
 * turns the gameplay flag off; Close turns it back on, announces where the bin stands and hides
 * the panel again.
 */
#include "goals/FirstTimeRubbishMissionController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "goals/RubbishMissionProgress.h"
#include "ui/widgets/ScreenEvents.h"

#include <string>

namespace Brindle::UI {

namespace {

using Gameplay::GameController;

}  // namespace

void FirstTimeRubbishMissionController::OnCreate() {
  if (sc::Button* button = closeButton.get()) listen(button->onClick, [this] { Close(); });
}

// Subscribed after the game flow, whose own level-start listener sets the gameplay flag that the
// panel clears while it is open.
void FirstTimeRubbishMissionController::OnStart() {
  listen(GameController::OnLevelStarted, [this] { ListenLevelStarted(); });
  // The listener above has to keep working while the object is inactive, because it is what opens
  // the panel.
  gameObject().setActive(false);
}

bool FirstTimeRubbishMissionController::ShouldOpen() {
  sc::KeyValueStore& store = Gameplay::Runtime::store();
  // The key's presence counts, not its value. The mission check also guards open(), which
  // dereferences the mission without testing it.
  if (store.hasKey(Data::PrefsKeys::FirstTimeRubbishPanel) || !GameController::СurrentRubbishMission) return false;
  // In this variant the level number plays no part: one fisher upgrade is enough, and an unset key
  // reads as 0.
  if (Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled)
    return store.getInt(Data::PrefsKeys::FisherUpgrade, 0) > 0;
  return GameController::_currentUILevel == GameController::RubbishAppearLevel;
}

void FirstTimeRubbishMissionController::ListenLevelStarted() {
  if (ShouldOpen()) open();
}

void FirstTimeRubbishMissionController::open() {
  const Data::RubbishMission& mission = *GameController::СurrentRubbishMission;
  // Stored on opening, not on closing: a player who quits with the panel up does not get it again.
  Gameplay::Runtime::store().setInt(Data::PrefsKeys::FirstTimeRubbishPanel, 1);
  if (sc::Text* text = targetAmountText.get()) text->setText(Data::MissionProgressText(0, mission.Amount));
  gameObject().setActive(true);
  GameController::IsDuringGameplay(false);
  if (sc::Text* text = rewardText.get()) text->setText(std::to_string(mission.Reward));
}

void FirstTimeRubbishMissionController::Close() {
  ScreenEvents::OnUIButtonClick.raise();
  GameController::IsDuringGameplay(true);
  const sc::Image* bin = binImage.get();
  // Without a bin image the panel's own position is sent, so listeners still get a starting point.
  OnMissionPanelClosed.raise(bin ? bin->transform().position() : transform().position());
  gameObject().setActive(false);
}

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kFirstTimeRubbishMissionControllerStaticsOwned = sc::StaticState::registerReset("FirstTimeRubbishMissionController", [] {
  FirstTimeRubbishMissionController::OnMissionPanelClosed.clear();
});
}  // namespace

}  // namespace Brindle::UI
