/*
 * Switches two virtual cameras on and off as levels load, start and complete; the handlers keep no
 * state of their own.
 */
#include "fisherman/CameraObjectsHolderController.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"

namespace Brindle::Gameplay {

namespace {

// An empty reference is skipped, so a scene may leave either camera out.
void setActive(const sc::Ref<sc::GameObject>& object, bool active) {
  if (sc::GameObject* camera = object.get()) camera->setActive(active);
}

}  // namespace

void CameraObjectsHolderController::OnCreate() {
  listen(GameController::OnLevelLoaded, [this](int) { ListenLevelLoaded(); });
  listen(GameController::OnLevelStarted, [this] { ListenLevelStarted(); });
  listen(GameController::OnLevelComplete, [this] { ListenLevelComplete(); });
}

// The win view stays on after a level completes until the next load turns it off here.
void CameraObjectsHolderController::ListenLevelLoaded() {
  setActive(levelCompleteVirtualCamera, false);
  // The first level starts at once: there is no upgrade screen to look at.
  setActive(upgradeVirtualCamera, GameController::_currentUILevel != 1);
}

void CameraObjectsHolderController::ListenLevelStarted() { setActive(upgradeVirtualCamera, false); }

void CameraObjectsHolderController::ListenLevelComplete() { setActive(levelCompleteVirtualCamera, true); }

}  // namespace Brindle::Gameplay
