/*
 * Checks how a device language turns into a code of the translation table. A name or locale is
 * first read into a device language and then mapped to a code, with English for whatever is not
 * recognised. Without a language set by the program, the locale variables of the environment
 * supply it, and a last step falls back to English when the set lacks the column. The language set
 * by the program and the environment outlive a single test, so the fixtures reset the one and
 * restore the other.
 */
#include "ui/localization/LocalizationLanguageCode.h"

#include "engine/core/Log.h"
#include "tests/support/FreshStaticState.h"
#include "ui/localization/LocalizationSet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Kestrel::Distribution::LocalizationLanguageCode;
using Kestrel::Distribution::LocalizationSet;

// Chains both steps, reading the name and mapping it to a code, so a wrong result may come from
// either.
std::string codeOf(const char* nameOrLocale) {
  return LocalizationLanguageCode::SystemLanguageToLanguageCode(
      LocalizationLanguageCode::DeviceLanguageFromName(nameOrLocale));
}

class LocalizationLanguageCodeTest : public sc::test::FreshStaticState {};

// Chinese is the one language split by script or region: TW, HK and Hant give ZH-TW, while CN,
// Hans and a bare "zh" give ZH-CN. The older codes "iw" and "in" still have to reach Hebrew and
// Indonesian. Encodings, modifiers such as "@euro" and surrounding spaces are ignored.
TEST_F(LocalizationLanguageCodeTest, MapsLanguageNamesLocalesAndTableCodes) {
  struct Case {
    const char* device;
    const char* code;
  };
  const Case cases[] = {
      // the device's language names
      {"Arabic", "AR"}, {"Chinese", "ZH-CN"}, {"Chinese (simplified)", "ZH-CN"}, {"ChineseSimplified", "ZH-CN"},
      {"Chinese (traditional)", "ZH-TW"}, {"French", "FR"}, {"German", "DE"}, {"Hebrew", "HE"},
      {"Indonesian", "ID"}, {"Italian", "IT"}, {"Japanese", "JA"}, {"Korean", "KO"}, {"Portuguese", "PT"},
      {"Russian", "RU"}, {"Spanish", "ES"}, {"Thai", "TH"}, {"English", "EN"}, {"Dutch", "EN"}, {"Swahili", "EN"},
      // locales
      {"pt_BR.UTF-8", "PT"}, {"zh_TW", "ZH-TW"}, {"zh_HK.UTF-8", "ZH-TW"}, {"zh-Hant", "ZH-TW"},
      {"zh_CN", "ZH-CN"}, {"zh", "ZH-CN"}, {"zh-Hans-SG", "ZH-CN"}, {"he", "HE"}, {"iw", "HE"}, {"iw_IL", "HE"},
      {"in_ID", "ID"}, {"ar_EG.UTF-8", "AR"}, {"de_DE@euro", "DE"}, {"  fr_CA  ", "FR"}, {"nl_NL.UTF-8", "EN"},
      {"C", "EN"}, {"POSIX", "EN"}, {"", "EN"}, {"   ", "EN"}, {"?!", "EN"},
      // codes of the table, as --language takes them
      {"FR", "FR"}, {"ja", "JA"}, {"zh-CN", "ZH-CN"}, {"ZH-TW", "ZH-TW"},
  };
  for (const Case& c : cases) EXPECT_EQ(codeOf(c.device), c.code) << '"' << c.device << '"';

  // Every code of the table must map to itself, so a code added to All without a matching mapping
  // fails here even if no row above mentions it.
  for (std::string_view code : LocalizationLanguageCode::All) EXPECT_EQ(codeOf(std::string(code).c_str()), code);
}

// Sets the locale variables for one test and puts back what was there.
class EnvironmentTest : public sc::test::FreshStaticState {
 protected:
  // The saved values and the array in set() are indexed in step with this list, so a change of
  // order or length has to be made in set() as well.
  static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

  // Clears the machine's own locale so that it cannot decide a test. Each value is copied into a
  // string first, because the pointer from getenv may not outlive the change.
  EnvironmentTest() {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (const char* value = std::getenv(kVariables[i])) saved_[i] = value;
      unsetenv(kVariables[i]);
    }
  }
  // A variable that was absent is removed again, while one that was present but empty is put back
  // as empty.
  ~EnvironmentTest() override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (saved_[i])
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kVariables[i]);
    }
  }

  // Null removes the variable. An empty string leaves it present without a value, which the cases
  // below treat as a situation of its own.
  void set(const char* language, const char* all, const char* messages, const char* lang) {
    const char* values[] = {language, all, messages, lang};
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      if (values[i])
        setenv(kVariables[i], values[i], 1);
      else
        unsetenv(kVariables[i]);
    }
  }

 private:
  std::optional<std::string> saved_[std::size(kVariables)];
};

// LANGUAGE comes before LC_ALL, then LC_MESSAGES, then LANG: with the last three naming Hebrew,
// Korean and French, Hebrew is chosen. LANGUAGE may hold a list, of which the first entry with a
// name counts, so ":de:en" gives German.
TEST_F(EnvironmentTest, TheFirstVariableThatNamesALocaleDecides) {
  struct Case {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    const char* code;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "PT"},
      {nullptr, nullptr, "ko_KR.UTF-8", "fr_FR.UTF-8", "KO"},
      {nullptr, "he_IL.UTF-8", "ko_KR.UTF-8", "fr_FR.UTF-8", "HE"},
      {"zh_TW:en", "en_US.UTF-8", nullptr, "en_US.UTF-8", "ZH-TW"},
      {":de:en", nullptr, nullptr, "en_US.UTF-8", "DE"},
      {"", "", "", "ja_JP.UTF-8", "JA"},
      {nullptr, nullptr, nullptr, "C.UTF-8", "EN"},
      {nullptr, nullptr, nullptr, nullptr, "EN"},
  };
  // Each case sets or removes all four variables, so nothing is left over from the case before.
  for (const Case& c : cases) {
    set(c.language, c.all, c.messages, c.lang);
    EXPECT_EQ(LocalizationLanguageCode::SystemLanguageToLanguageCode(), c.code)
        << (c.language ? c.language : "-") << ' ' << (c.all ? c.all : "-") << ' ' << (c.messages ? c.messages : "-")
        << ' ' << (c.lang ? c.lang : "-");
  }
}

// The override gives TH although LANG names Italian. Clearing it must bring the environment back
// into play rather than leave English behind.
TEST_F(EnvironmentTest, TheLanguageTheProgramSetsWinsOverTheEnvironmentUntilCleared) {
  set(nullptr, nullptr, nullptr, "it_IT.UTF-8");
  LocalizationLanguageCode::SetDeviceLanguage("Thai");
  EXPECT_EQ(LocalizationLanguageCode::SystemLanguageToLanguageCode(), "TH");
  LocalizationLanguageCode::SetDeviceLanguage("");
  EXPECT_EQ(LocalizationLanguageCode::SystemLanguageToLanguageCode(), "IT");
}

TEST_F(LocalizationLanguageCodeTest, FallsBackToEnglishWithALogLineWhenTheSetHasNoColumn) {
  LocalizationSet set;
  // Naming a key is enough to create its column, and the lookup of the code needs no translations
  // in it.
  set.languages["EN"];
  set.languages["FR"];
  sc::log::Capture log;

  LocalizationLanguageCode::SetDeviceLanguage("fr-FR");
  EXPECT_EQ(LocalizationLanguageCode::GetLanguageCode(set), "FR");
  LocalizationLanguageCode::SetDeviceLanguage("Portuguese");
  EXPECT_EQ(LocalizationLanguageCode::GetLanguageCode(set), "EN");
  // The capture covers both lookups, so a single line in it also proves that finding FR logged
  // nothing.
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"PT is not defined in the localization registry. Switching to English as default."});
}

}  // namespace
