#pragma once
// Every text the player reads, by key, in the device's language.
//
// The first use of the class initialises it: the table "LocData" is read from the designer data
// (Runtime::assets()), the device language is mapped to one of its columns ("EN" when it has
// none) and, while a world is bound, every Translator is written and, in a development build
// (--debug-config), the LocalizationDebugger is created. Dispose() undoes all of it; the next use
// starts over. The world disposes it when it closes (LocalizationShutdown).

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/localization/ILocalization.h"
#include "ui/localization/LocalizationData.h"
#include "ui/localization/LocalizationSet.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::Distribution {

class LocalizationDebugger;

class Localization {
 public:
  static inline sc::Event<> languageChanged;
  // A code that overrides the detected language; empty: none.
  static inline std::string forcedLanguage;

  // Each mounts the table first when that is not done yet.
  static const LocalizationSet& Set();
  static const std::vector<std::string>& LanguageCodes();
  static const std::vector<std::string>& TranslationKeys();
  static bool IsValid();
  // forcedLanguage when set, else the language chosen at start or by SetLanguage.
  static std::string LanguageCode();
  static bool IsRightToLeftLanguage();
  // Whether the language's script runs right to left (Hebrew, Arabic): the interface's layouts
  // are mirrored for it.
  static bool ReadsRightToLeft();

  // The key's text in languageCode (the current language when empty). A missing key gives "" and
  // is always logged. A code without a column gives the English text, logged when logError is set.
  static std::string GetTranslation(std::string_view key, std::string_view languageCode = {}, bool logError = true);
  // GetTranslation(key) with its "{0}" replaced by value.
  static std::string GetTranslationWith(std::string_view key, std::string_view value);
  static void SetLanguage(std::string langCode);
  // Rewrites every Translator of the loaded scenes, then raises languageChanged.
  static void TranslateAll();
  static bool KeyExist(std::string_view key);
  // The key's translation with the greatest rough length; the first wins ties.
  static std::string GetLongestString(std::string_view key);
  // How wide a word looks: 4 for M, W, m, w; 1 for I, i, l; 2 for any other character.
  static int GetRoughLength(std::string_view word);

  static void Initialize();
  static void Mount();
  static void Dispose();
  // Dispose(), no forced language and no one listening (registered with sc::StaticState).
  static void ResetStaticState();

  static ILocalization& AsInterface();

 private:
  static void EnsureInitialised();
  static const LanguageRegistry* RegistryFor(std::string_view code, bool logError);
  static bool IsDevelopmentBuild();
  static void CreateDebugger();

  static inline std::string _languageCode = "EN";
  static inline std::vector<std::string> _languageCodes;
  static inline std::vector<std::string> _translationKeys;
  static inline sc::Ref<LocalizationDebugger> _debugger;
  static inline std::optional<LocalizationSet> _set;

  static inline std::optional<LocalizationData> data_;
  static inline bool initialised_ = false;
  static inline bool mounted_ = false;
  static inline sc::Connection sheetChanged_;
};

}  // namespace Kestrel::Distribution
