/*
 * Scales the button to full size when a level starts and to zero at creation and when a level
 * completes or restarts, leaving the object's active flag alone.
 */
#include "variants/IdleRestartButton.h"

#include "core/GameController.h"
#include "engine/core/Transform.h"

namespace Brindle::IdleArcade {

using Gameplay::GameController;

void IdleRestartButton::OnCreate() {
  setShown(false);
  listen(GameController::OnLevelStarted, [this] { setShown(true); });
  listen(GameController::OnLevelComplete, [this] { setShown(false); });
  listen(GameController::OnLevelRestarted, [this] { setShown(false); });
}

void IdleRestartButton::setShown(bool shown) { transform().setLocalScale(sc::Vec3(shown ? 1.0f : 0.0f)); }

}  // namespace Brindle::IdleArcade
