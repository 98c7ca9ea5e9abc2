/*
 * Polls two keys each update and changes what Localization returns, either by forcing a language
 * or by switching on longest-string mode. Both actions set their state first and then call
 * TranslateAll, which makes the visible texts follow.
 */
#include "ui/localization/LocalizationDebugger.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "ui/localization/Localization.h"

namespace Kestrel::Distribution {

void LocalizationDebugger::ShowNextLanguage() {
  if (_languageCodes.empty()) return;
  // Starting from -1, the first press gives index 0. The remainder also brings an index back into
  // range after the code list has shrunk.
  _forcedIndex = (_forcedIndex + 1) % static_cast<int>(_languageCodes.size());
  Localization::forcedLanguage = _languageCodes[static_cast<std::size_t>(_forcedIndex)];
  // GetTranslation tests this mode before the language, so left on it would hide the forced
  // language.
  longestStringModeEnabled = false;
  Localization::TranslateAll();
}

void LocalizationDebugger::ShowLongestStrings() {
  longestStringModeEnabled = true;
  Localization::TranslateAll();
}

void LocalizationDebugger::OnCreate() {
  _languageCodes = Localization::LanguageCodes();
  if (sc::keyFromName(NextLanguageKey) == sc::Key::Unknown || sc::keyFromName(LongestStringKey) == sc::Key::Unknown)
    sc::log::warn("warning: the input has no keys {} and {}; the localization debugger cannot be used",
                  NextLanguageKey, LongestStringKey);
}

void LocalizationDebugger::OnUpdate() {
  const sc::Input& input = world().input();
  const sc::Key next = sc::keyFromName(NextLanguageKey);
  const sc::Key longest = sc::keyFromName(LongestStringKey);
  if (next != sc::Key::Unknown && input.keyPressed(next)) ShowNextLanguage();
  if (longest != sc::Key::Unknown && input.keyPressed(longest)) ShowLongestStrings();
}

}  // namespace Kestrel::Distribution
