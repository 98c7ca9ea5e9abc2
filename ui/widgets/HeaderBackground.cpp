/*
 * Shows the band when a level has loaded and hides it when play starts; until the first of these
 * events the band keeps its initial state.
 */
#include "ui/widgets/HeaderBackground.h"

#include "core/GameController.h"
#include "engine/ui/CanvasGroup.h"

namespace Brindle::UI {

void HeaderBackground::OnCreate() {
  listen(Gameplay::GameController::OnLevelLoaded, [this](int) { setShown(true); });
  listen(Gameplay::GameController::OnLevelStarted, [this] { setShown(false); });
}

void HeaderBackground::setShown(bool shown) {
  if (sc::CanvasGroup* group = m_CanvasGroup.get()) group->setShown(shown);
}

}  // namespace Brindle::UI
