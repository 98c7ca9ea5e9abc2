/*
 * Moves through the table's language codes and keeps the name label matching the language in use.
 * Step stores the new code and sets it, but leaves the label alone: Refresh rewrites it, run by
 * languageChanged.
 */
#include "ui/settings/LanguageChooser.h"

#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationLanguageCode.h"
#include "ui/widgets/ScreenEvents.h"

#include <algorithm>

namespace Kestrel::Visual::UI {

using Distribution::Localization;
using Distribution::LocalizationLanguageCode;

void LanguageChooser::OnCreate() {
  if (sc::Button* back = previousButton.get()) listen(back->onClick, [this] { Step(-1); });
  if (sc::Button* on = nextButton.get()) listen(on->onClick, [this] { Step(1); });
  listen(Localization::languageChanged, [this] { Refresh(); });
  SettingsControl::OnCreate();
}

// Each language is named in itself: a player who chose one they cannot read finds theirs again.
void LanguageChooser::Refresh() {
  SettingsControl::Refresh();
  if (sc::Text* name = languageName.get())
    name->setText(Localization::GetTranslation(Distribution::LocKeys::LanguageName, Localization::LanguageCode()));
}

void LanguageChooser::Step(int direction) {
  Brindle::UI::ScreenEvents::OnUIButtonClick.raise();
  const auto& codes = LocalizationLanguageCode::All;
  const int count = static_cast<int>(codes.size());
  const auto current = std::find(codes.begin(), codes.end(), Localization::LanguageCode());
  // A current code missing from the table counts as index 0, so a step back from it lands on the
  // last entry.
  const int index = current == codes.end() ? 0 : static_cast<int>(current - codes.begin());
  // The count is added because a C++ remainder keeps its sign: with 5 codes, back from 0 gives -1,
  // then (-1 + 5) % 5 = 4. The table must hold at least one code, as count is the divisor.
  const std::string chosen(codes[static_cast<std::size_t>(((index + direction) % count + count) % count)]);
  Brindle::Gameplay::Runtime::store().setText(Brindle::Data::PrefsKeys::Language, chosen);
  Localization::SetLanguage(chosen);
}

}  // namespace Kestrel::Visual::UI
