/*
 * Logs a scheme index at each level load; the index is neither wrapped nor checked against the
 * number of schemes here.
 */
#include "core/ColorsController.h"

#include "core/GameController.h"
#include "engine/core/Log.h"

namespace Brindle::Gameplay {

void ColorsController::OnCreate() {
  listen(GameController::OnLevelLoaded, [this](int) { Setolors(); });
}

void ColorsController::Setolors() {
  const int index = _TEST ? _testColors : GameController::_colorIndex;
  sc::log::info("set colors = {}", index);
}

}  // namespace Brindle::Gameplay
