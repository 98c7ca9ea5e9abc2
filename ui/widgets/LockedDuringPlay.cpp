/*
 * Polls the game's started and finished flags on every update and sets the button's interactable
 * state from them, so no event has to be heard when a level begins or ends.
 */
#include "ui/widgets/LockedDuringPlay.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Brindle::UI {

bool LockedDuringPlay::LevelInPlay() {
  return Gameplay::GameController::LevelStarted && !Gameplay::GameController::LevelFinished;
}

void LockedDuringPlay::OnUpdate() {
  if (sc::Button* button = gameObject().getComponent<sc::Button>()) button->setInteractable(!LevelInPlay());
}

}  // namespace Brindle::UI
