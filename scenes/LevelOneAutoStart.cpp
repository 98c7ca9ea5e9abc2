/*
 * Subscribes to level loads and starts play by the current UI level, ignoring the index the event
 * passes.
 */
#include "scenes/LevelOneAutoStart.h"

#include "core/GameController.h"

namespace Brindle::Gameplay {

void LevelOneAutoStart::OnCreate() {
  listen(GameController::OnLevelLoaded, [](int) {
    if (GameController::_currentUILevel == 1) GameController::StartLevel();
  });
}

}  // namespace Brindle::Gameplay
