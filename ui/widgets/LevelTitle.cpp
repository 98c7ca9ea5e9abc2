/*
 * Writes a translated caption with the current UI level into a text element. Level loads and
 * language changes both lead to Refresh, which reads the level afresh from GameController instead
 * of using the event's argument.
 */
#include "ui/widgets/LevelTitle.h"

#include "core/GameController.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"

#include <string>

namespace Brindle::UI {

void LevelTitle::OnCreate() {
  listen(Gameplay::GameController::OnLevelLoaded, [this](int) { Refresh(); });
  listen(Kestrel::Distribution::Localization::languageChanged, [this] { Refresh(); });
  // The listeners only answer later events, so the first caption is written here.
  Refresh();
}

std::string LevelTitle::Caption(int levelNumber) {
  return Kestrel::Distribution::Localization::GetTranslation(Kestrel::Distribution::LocKeys::Level) + " " +
         std::to_string(levelNumber);
}

void LevelTitle::Refresh() {
  if (sc::Text* label = text.get()) label->setText(Caption(Gameplay::GameController::_currentUILevel));
}

}  // namespace Brindle::UI
