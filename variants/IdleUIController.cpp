/*
 * Links two requests and the level events to the upgrade panel and the joystick hint. Anyone may
 * raise the static show and hide events without holding this object; the panel answers by changing
 * scale, the hint by its active flag. Both references may be empty, and then nothing happens.
 */
#include "variants/IdleUIController.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"

namespace Brindle::IdleArcade {

using Gameplay::GameController;

void IdleUIController::OnCreate() {
  listen(OnShowUpgradeRequested, [this] { setUpgradePanelScale(1.0f); });
  listen(OnHideUpgradeRequested, [this] { setUpgradePanelScale(0.0f); });
  listen(GameController::OnLevelStarted, [this] {
    sc::log::line("idle start");
    setHintShown(false);
  });
  // A level may already be running when the loaded event arrives, so the hint follows LevelStarted
  // instead of being shown outright.
  listen(GameController::OnLevelLoaded, [this](int) { setHintShown(!GameController::LevelStarted); });
}

void IdleUIController::OnStart() {
  setUpgradePanelScale(0.0f);
  setHintShown(!GameController::LevelStarted);
}

void IdleUIController::setUpgradePanelScale(float scale) {
  if (sc::Transform* panel = _upgradeUIController.get()) panel->setLocalScale(sc::Vec3(scale));
}

void IdleUIController::setHintShown(bool shown) {
  if (sc::GameObject* hint = loopTutorial.get()) hint->setActive(shown);
}

// Back as a new process finds them (sc::StaticState).
namespace {
// The constant exists for its initializer, which registers the reset before the program's main
// work begins.
[[maybe_unused]] const bool kIdleUIStaticsOwned = sc::StaticState::registerReset("IdleUIController", [] {
  IdleUIController::OnShowUpgradeRequested.clear();
  IdleUIController::OnHideUpgradeRequested.clear();
});
}  // namespace

}  // namespace Brindle::IdleArcade
