/*
 * Works out which column of the translation table suits the device. The text set by
 * SetDeviceLanguage, or else the environment's locale, is read into a DeviceLanguage, kCodes turns
 * that into a code, and GetLanguageCode checks the code against the loaded set. Stages fall back
 * instead of failing: unknown text becomes Other, and Other becomes "EN". The only state is
 * deviceLanguage_; results are not cached, so a language set later affects only the calls that
 * follow it.
 */
#include "ui/localization/LocalizationLanguageCode.h"

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "ui/localization/LocalizationSet.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Kestrel::Distribution {

namespace {

// Shared by two tables: name is a whole language name in kLanguageNames and the first part of a
// locale in kLanguageSubtags. Entries must be lower case, because they are compared exactly with
// text that has already been lowered.
struct NamedLanguage {
  std::string_view name;
  DeviceLanguage language;
};

// Language names as the device reports them, lower case, spaces and brackets left out.
constexpr NamedLanguage kLanguageNames[] = {
    {"english", DeviceLanguage::English},
    {"arabic", DeviceLanguage::Arabic},
    {"chinese", DeviceLanguage::Chinese},
    {"chinesesimplified", DeviceLanguage::ChineseSimplified},
    {"chinesetraditional", DeviceLanguage::ChineseTraditional},
    {"french", DeviceLanguage::French},
    {"german", DeviceLanguage::German},
    {"hebrew", DeviceLanguage::Hebrew},
    {"indonesian", DeviceLanguage::Indonesian},
    {"italian", DeviceLanguage::Italian},
    {"japanese", DeviceLanguage::Japanese},
    {"korean", DeviceLanguage::Korean},
    {"portuguese", DeviceLanguage::Portuguese},
    {"russian", DeviceLanguage::Russian},
    {"spanish", DeviceLanguage::Spanish},
    {"thai", DeviceLanguage::Thai},
};

// ISO 639-1 codes, with the retired "iw" and "in" that older systems still report.
constexpr NamedLanguage kLanguageSubtags[] = {
    {"en", DeviceLanguage::English},    {"ar", DeviceLanguage::Arabic},     {"fr", DeviceLanguage::French},
    {"de", DeviceLanguage::German},     {"he", DeviceLanguage::Hebrew},     {"iw", DeviceLanguage::Hebrew},
    {"id", DeviceLanguage::Indonesian}, {"in", DeviceLanguage::Indonesian}, {"it", DeviceLanguage::Italian},
    {"ja", DeviceLanguage::Japanese},   {"ko", DeviceLanguage::Korean},     {"pt", DeviceLanguage::Portuguese},
    {"ru", DeviceLanguage::Russian},    {"es", DeviceLanguage::Spanish},    {"th", DeviceLanguage::Thai},
};

struct LanguageCode {
  DeviceLanguage language;
  std::string_view code;
};

// English and Other have no entry, since the lookup ends in "EN" anyway. Chinese shares ZH-CN with
// ChineseSimplified, so a bare "zh" shows the simplified column.
constexpr LanguageCode kCodes[] = {
    {DeviceLanguage::Arabic, LocalizationLanguageCode::AR},
    {DeviceLanguage::Chinese, LocalizationLanguageCode::ZH_CN},
    {DeviceLanguage::ChineseSimplified, LocalizationLanguageCode::ZH_CN},
    {DeviceLanguage::ChineseTraditional, LocalizationLanguageCode::ZH_TW},
    {DeviceLanguage::French, LocalizationLanguageCode::FR},
    {DeviceLanguage::German, LocalizationLanguageCode::DE},
    {DeviceLanguage::Hebrew, LocalizationLanguageCode::HE},
    {DeviceLanguage::Indonesian, LocalizationLanguageCode::ID},
    {DeviceLanguage::Italian, LocalizationLanguageCode::IT},
    {DeviceLanguage::Japanese, LocalizationLanguageCode::JA},
    {DeviceLanguage::Korean, LocalizationLanguageCode::KO},
    {DeviceLanguage::Portuguese, LocalizationLanguageCode::PT},
    {DeviceLanguage::Russian, LocalizationLanguageCode::RU},
    {DeviceLanguage::Spanish, LocalizationLanguageCode::ES},
    {DeviceLanguage::Thai, LocalizationLanguageCode::TH},
};

// Returns a view into the caller's characters, so it must not outlive them. The last position is
// inclusive, hence the + 1: "  fr " has first 2 and last 3, which gives length 2.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Changes A to Z only and ignores the C locale, so the bytes of multi-byte UTF-8 characters pass
// through unaltered.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::vector<std::string> subtagsOf(std::string_view locale) {
  // Starting with one empty subtag keeps front() and back() valid even for an empty locale.
  // "zh-Hant_TW" becomes "zh", "hant", "tw".
  std::vector<std::string> subtags(1);
  for (char c : locale) {
    if (c == '-' || c == '_')
      subtags.emplace_back();
    else
      subtags.back() += lowerAscii(c);
  }
  return subtags;
}

// "zh" alone says nothing of the script; the region or the script subtag does.
DeviceLanguage chineseVariant(const std::vector<std::string>& subtags) {
  // Starts after "zh" and lets the first telling subtag decide. The script precedes the region in
  // a locale, so "zh-Hans-HK" is simplified although "hk" alone would mean traditional.
  for (std::size_t i = 1; i < subtags.size(); ++i) {
    const std::string& s = subtags[i];
    if (s == "hant" || s == "tw" || s == "hk" || s == "mo") return DeviceLanguage::ChineseTraditional;
    if (s == "hans" || s == "cn" || s == "sg") return DeviceLanguage::ChineseSimplified;
  }
  return DeviceLanguage::Chinese;
}

// Compares the whole compacted text, never a part of it: "Chinese (Traditional)" becomes
// "chinesetraditional" and matches, while "zh-CN" becomes "zhcn", matches nothing and is left to
// languageOfLocale.
DeviceLanguage languageOfName(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != ' ' && c != '(' && c != ')' && c != '-' && c != '_') compact += lowerAscii(c);
  for (const NamedLanguage& named : kLanguageNames)
    if (named.name == compact) return named.language;
  return DeviceLanguage::Other;
}

DeviceLanguage languageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8@euro": the encoding and the modifier say nothing of the language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::vector<std::string> subtags = subtagsOf(locale);
  // Chinese is settled before the table, which has no "zh" entry, because it alone needs the later
  // subtags. For the others the region is ignored: "pt_BR" and "pt_PT" are both Portuguese.
  if (subtags.front() == "zh") return chineseVariant(subtags);
  for (const NamedLanguage& named : kLanguageSubtags)
    if (named.name == subtags.front()) return named.language;
  // The plain "C" and "POSIX" locales end here as well: "C.UTF-8" is cut to "C", lowered to "c"
  // and found nowhere, so the game shows English.
  return DeviceLanguage::Other;
}

std::string environmentValue(const char* variable) {
  // getenv gives null for an unset variable, and a std::string must not be built from null. Unset
  // and empty both become "", so callers need one test.
  const char* value = std::getenv(variable);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string LocalizationLanguageCode::GetLanguageCode(const LocalizationSet& set) {
  std::string code = SystemLanguageToLanguageCode();
  if (set.HasLanguage(code)) return code;
  sc::log::error("{0} is not defined in the localization registry. Switching to English as default.", code);
  return std::string(EN);
}

std::string LocalizationLanguageCode::SystemLanguageToLanguageCode() {
  return SystemLanguageToLanguageCode(CurrentDeviceLanguage());
}

std::string LocalizationLanguageCode::SystemLanguageToLanguageCode(DeviceLanguage language) {
  for (const LanguageCode& entry : kCodes)
    if (entry.language == language) return std::string(entry.code);
  return std::string(EN);
}

DeviceLanguage LocalizationLanguageCode::DeviceLanguageFromName(std::string_view nameOrLocale) {
  const std::string_view text = trimmed(nameOrLocale);
  if (text.empty()) return DeviceLanguage::Other;
  // Table codes take the second path and come back as themselves: "zh-TW" is no name, splits into
  // "zh" and "tw", becomes ChineseTraditional and maps to "ZH-TW" again.
  const DeviceLanguage named = languageOfName(text);
  return named != DeviceLanguage::Other ? named : languageOfLocale(text);
}

void LocalizationLanguageCode::SetDeviceLanguage(std::string nameOrLocale) {
  // Blank text counts as no choice and brings the environment back. Unknown text that is not blank
  // is kept and leads to English, not to the environment.
  if (trimmed(nameOrLocale).empty()) {
    ClearDeviceLanguage();
    return;
  }
  deviceLanguage_ = std::move(nameOrLocale);
}

void LocalizationLanguageCode::ClearDeviceLanguage() { deviceLanguage_.reset(); }

DeviceLanguage LocalizationLanguageCode::CurrentDeviceLanguage() {
  // The conditional yields a temporary string that lives until the call has returned; the parser
  // takes a view of it but returns only an enum value, so no view is left over.
  return DeviceLanguageFromName(deviceLanguage_ ? *deviceLanguage_ : LocaleFromEnvironment());
}

std::string LocalizationLanguageCode::LocaleFromEnvironment() {
  // LANGUAGE is a list of preferences, "pt_BR:pt:en"; the first one is the device's language.
  const std::string preferences = environmentValue("LANGUAGE");
  for (std::size_t start = 0; start < preferences.size();) {
    const std::size_t end = std::min(preferences.find(':', start), preferences.size());
    // Empty entries are skipped: ":pt:en" has nothing before its first colon, so start moves to 1
    // and "pt" is returned. Later entries are not tried when the first is unknown: "nl:fr" gives
    // "nl" and in the end "EN".
    if (end > start) return preferences.substr(start, end - start);
    start = end + 1;
  }
  // The order is that of POSIX, where LC_ALL overrides the category's own variable and LANG is the
  // last resort; an empty value counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = environmentValue(variable);
    if (!value.empty()) return value;
  }
  return {};
}

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kLocalizationLanguageCodeStaticsOwned = sc::StaticState::registerReset("LocalizationLanguageCode", &LocalizationLanguageCode::ClearDeviceLanguage);
}  // namespace

}  // namespace Kestrel::Distribution
