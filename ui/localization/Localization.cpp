/*
 * Serves translated text from one table held in static state. The first query runs
 * EnsureInitialised, which subscribes to table changes and calls Initialize; that mounts the
 * selected sheet, chooses the language and, once Runtime is bound, refreshes the Translators and
 * raises languageChanged. Lookups then go from key to language registry to text, with English
 * standing in for an unknown language. Dispose returns to the unmounted state, from which the next
 * query starts again.
 */
#include "ui/localization/Localization.h"

#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf8.h"
#include "services/sdk/PylonSdk.h"
#include "ui/localization/LocalizationDebugger.h"
#include "ui/localization/LocalizationLanguageCode.h"
#include "ui/localization/LocalizationShutdown.h"
#include "ui/localization/Translator.h"

#include <algorithm>

namespace Kestrel::Distribution {

namespace {

using Brindle::Gameplay::Runtime;

// Holds no state of its own and only forwards to the statics, so one shared instance serves every
// caller.
class StaticLocalization final : public ILocalization {
 public:
  sc::Connection onLanguageChange_add(std::function<void()> handler) override {
    return Localization::languageChanged.subscribe(std::move(handler));
  }
  void onLanguageChange_remove(sc::Connection& connection) override { connection.disconnect(); }
  void SetLanguage(std::string langCode) override { Localization::SetLanguage(std::move(langCode)); }
  std::string GetTranslation(std::string_view key, std::string_view languageCode, bool logError) override {
    return Localization::GetTranslation(key, languageCode, logError);
  }
};

const LocalizationSet& emptySet() {
  static const LocalizationSet set;
  return set;
}

int roughWidth(char32_t c) {
  if (c == U'M' || c == U'W' || c == U'm' || c == U'w') return 4;
  if (c == U'I' || c == U'i' || c == U'l') return 1;
  return 2;
}

}  // namespace

// The reference lasts until the next Mount or Dispose, which destroy the set it points into, so
// don't store it.
const LocalizationSet& Localization::Set() {
  EnsureInitialised();
  if (!mounted_) Mount();
  return _set ? *_set : emptySet();
}

const std::vector<std::string>& Localization::LanguageCodes() {
  EnsureInitialised();
  if (!mounted_) Mount();
  return _languageCodes;
}

const std::vector<std::string>& Localization::TranslationKeys() {
  EnsureInitialised();
  if (!mounted_) Mount();
  return _translationKeys;
}

bool Localization::IsValid() {
  EnsureInitialised();
  if (!mounted_) Mount();
  return _set.has_value();
}

// A forced language hides _languageCode without changing it. SetLanguage still takes effect
// underneath and shows once forcedLanguage is cleared.
std::string Localization::LanguageCode() {
  EnsureInitialised();
  return forcedLanguage.empty() ? _languageCode : forcedLanguage;
}

bool Localization::IsRightToLeftLanguage() { return LanguageCode() == LocalizationLanguageCode::HE; }

// Also true for AR, where IsRightToLeftLanguage is false, so the two are not interchangeable.
bool Localization::ReadsRightToLeft() {
  const std::string code = LanguageCode();
  return code == LocalizationLanguageCode::HE || code == LocalizationLanguageCode::AR;
}

// An unknown key is logged whatever logError says; the flag covers only an unknown language. A
// known key without text in the chosen language gives an empty string, with no log and no English
// in its place.
std::string Localization::GetTranslation(std::string_view key, std::string_view languageCode, bool logError) {
  if (!KeyExist(key)) {
    sc::log::error("Key: <color=cyan>{0}</color> doesn't exist.", key);
    return {};
  }
  if (const LocalizationDebugger* debugger = _debugger.get(); debugger && debugger->longestStringModeEnabled)
    return GetLongestString(key);
  const std::string code = languageCode.empty() ? LanguageCode() : std::string(languageCode);
  const LanguageRegistry* registry = RegistryFor(code, logError);
  const std::string* text = registry ? registry->Find(key) : nullptr;
  return text ? *text : std::string();
}

std::string Localization::GetTranslationWith(std::string_view key, std::string_view value) {
  std::string text = GetTranslation(key);
  constexpr std::string_view kPlaceholder = "{0}";
  if (const std::size_t at = text.find(kPlaceholder); at != std::string::npos) text.replace(at, kPlaceholder.size(), value);
  return text;
}

void Localization::SetLanguage(std::string langCode) {
  // Must come before the assignment: a first initialisation sets _languageCode itself and would
  // overwrite the requested one.
  EnsureInitialised();
  _languageCode = std::move(langCode);
  TranslateAll();
}

void Localization::TranslateAll() {
  EnsureInitialised();
  if (Runtime::isBound())
    for (Translator* translator : Runtime::world().findObjectsOfType<Translator>()) translator->Translate();
  // Raised after the Translators are done, so handlers find them already in the new language.
  // Without a bound Runtime this is the only notice.
  languageChanged.raise();
}

bool Localization::KeyExist(std::string_view key) {
  const std::vector<std::string>& keys = TranslationKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Localization::GetLongestString(std::string_view key) {
  std::string longest;
  int longestLength = 0;
  for (const std::string& code : LanguageCodes()) {
    const LanguageRegistry* registry = Set().Find(code);
    const std::string* text = registry ? registry->Find(key) : nullptr;
    if (!text) continue;
    // Strictly greater, so on a tie the language listed first wins.
    if (const int length = GetRoughLength(*text); length > longestLength) {
      longest = *text;
      longestLength = length;
    }
  }
  return longest;
}

// Compares widths, not letter counts: "Willi" is 4+1+1+1+1 = 8 and "Home" is 2+2+4+2 = 10, so the
// shorter word ranks as longer.
int Localization::GetRoughLength(std::string_view word) {
  int length = 0;
  for (char32_t c : sc::utf8::decode(word).text) length += roughWidth(c);
  return length;
}

void Localization::Initialize() {
  // On a first call EnsureInitialised sets the flag and calls back here, and that inner call does
  // the work below.
  if (!initialised_) {
    EnsureInitialised();
    return;
  }
  Mount();
  if (!_set) {
    sc::log::error("No valid Localization dataset could be load.");
    return;
  }
  _languageCode = LocalizationLanguageCode::GetLanguageCode(*_set);
  if (!Runtime::isBound()) return;
  TranslateAll();
  if (IsDevelopmentBuild()) CreateDebugger();
  Runtime::world().system<LocalizationShutdown>();
}

void Localization::Mount() {
  if (!initialised_) {
    EnsureInitialised();
    return;
  }
  // Set even if loading fails, so queries don't retry the load each time; IsValid then stays
  // false.
  mounted_ = true;
  if (!data_) {
    std::vector<sc::AssetProblem> problems;
    data_ = LocalizationData::Load(Runtime::assets(), problems);
    for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  }
  if (_set) _set->Dispose();
  _set.reset();
  _languageCodes.clear();
  _translationKeys.clear();
  const LocalizationSheet* sheet = data_ ? data_->SelectedSheet() : nullptr;
  // Leaves the set and both lists empty, so every key counts as unknown.
  if (!sheet) return;
  _languageCodes = sheet->languageCodes;
  for (const LocalizationRow& row : sheet->translationRows) _translationKeys.push_back(row.key);
  _set = sheet->GetLocalizationSet();
}

// Keeps forcedLanguage and the languageChanged handlers; ResetStaticState clears those too.
void Localization::Dispose() {
  if (_set) _set->Dispose();
  _set.reset();
  _languageCodes.clear();
  _translationKeys.clear();
  data_.reset();
  mounted_ = false;
  sheetChanged_.disconnect();
  if (LocalizationDebugger* debugger = _debugger.get()) debugger->world().destroy(debugger->gameObject());
  _debugger.reset();
  _languageCode = std::string(LocalizationLanguageCode::EN);
  initialised_ = false;
}

void Localization::ResetStaticState() {
  Dispose();
  forcedLanguage.clear();
  languageChanged.clear();
}

ILocalization& Localization::AsInterface() {
  static StaticLocalization instance;
  return instance;
}

void Localization::EnsureInitialised() {
  if (initialised_) return;
  // Set before Initialize runs, because TranslateAll comes back through here and would otherwise
  // recurse without end.
  initialised_ = true;
  _languageCode = std::string(LocalizationLanguageCode::EN);
  // The replaced table is read again on the next mount.
  sheetChanged_ = LocalizationData::OnSheetChanged.subscribe([] {
    data_.reset();
    // Chooses the language afresh, replacing a code given to SetLanguage with the result of
    // GetLanguageCode.
    Initialize();
  });
  Initialize();
}

// Null when the table has no English either; GetTranslation turns that into empty text.
const LanguageRegistry* Localization::RegistryFor(std::string_view code, bool logError) {
  if (const LanguageRegistry* registry = Set().Find(code)) return registry;
  if (logError)
    sc::log::error("error: \"{}\" is not a language of the localization table; showing English", code);
  return Set().Find(LocalizationLanguageCode::EN);
}

bool Localization::IsDevelopmentBuild() {
  const auto* sdk = Runtime::world().findSystem<PylonSdk>();
  return sdk && sdk->settings().developmentBuild;
}

void Localization::CreateDebugger() {
  // A repeated Initialize, as after a table change, refreshes the existing debugger's codes
  // instead of creating a second one.
  if (LocalizationDebugger* existing = _debugger.get()) {
    existing->_languageCodes = _languageCodes;
    return;
  }
  sc::World& world = Runtime::world();
  sc::GameObject& object = world.createObject("LocalizationDebugger");
  world.keepAcrossLoads(object);
  _debugger = &object.addComponent<LocalizationDebugger>();
}

// Back as a new process finds them (sc::StaticState).
namespace {
// Exists for its initialiser, which registers the reset during static initialisation; the value
// itself is never read.
[[maybe_unused]] const bool kLocalizationStaticsOwned = sc::StaticState::registerReset("Localization", &Localization::ResetStaticState);
}  // namespace

}  // namespace Kestrel::Distribution
