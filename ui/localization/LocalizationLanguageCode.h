#pragma once
// The language codes of the translation table and how the device's language maps onto them.
//
// The device language is whatever the program was told (--language) or, when nothing was set,
// the environment: the first entry of LANGUAGE, else LC_ALL, LC_MESSAGES, LANG. Either may be a
// language name ("Portuguese", "Chinese (traditional)"), a locale ("pt_BR.UTF-8", "zh_TW",
// "iw") or a code of the table ("FR", "zh-CN"). The program calls, before the first scene:
//   LocalizationLanguageCode::SetDeviceLanguage(options.language);   // when --language is given

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrel::Distribution {

class LocalizationSet;

// The device languages that have a column of their own; every other one is Other.
enum class DeviceLanguage {
  Other,
  English,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Hebrew,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Thai,
};

class LocalizationLanguageCode {
 public:
  static constexpr std::string_view EN = "EN";
  static constexpr std::string_view HE = "HE";
  static constexpr std::string_view AR = "AR";
  static constexpr std::string_view ZH_CN = "ZH-CN";
  static constexpr std::string_view FR = "FR";
  static constexpr std::string_view DE = "DE";
  static constexpr std::string_view ID = "ID";
  static constexpr std::string_view IT = "IT";
  static constexpr std::string_view JA = "JA";
  static constexpr std::string_view KO = "KO";
  static constexpr std::string_view PT = "PT";
  static constexpr std::string_view RU = "RU";
  static constexpr std::string_view ES = "ES";
  static constexpr std::string_view TH = "TH";
  static constexpr std::string_view ZH_TW = "ZH-TW";

  // In the column order of the game's table.
  static constexpr std::array<std::string_view, 15> All = {EN, HE, AR, ZH_CN, FR, DE, ID, IT,
                                                           JA, KO, PT, RU, ES, TH, ZH_TW};

  // The device's code when the set has a column for it, else "EN" (logged).
  static std::string GetLanguageCode(const LocalizationSet& set);
  // The code of the device language; "EN" for languages without a column.
  static std::string SystemLanguageToLanguageCode();
  static std::string SystemLanguageToLanguageCode(DeviceLanguage language);

  // Reads a language name, a locale or a table code; Other when it names none of ours.
  static DeviceLanguage DeviceLanguageFromName(std::string_view nameOrLocale);

  static void SetDeviceLanguage(std::string nameOrLocale);
  // Back to reading the environment.
  static void ClearDeviceLanguage();
  static DeviceLanguage CurrentDeviceLanguage();
  // The locale the environment names, "" when none does.
  static std::string LocaleFromEnvironment();

 private:
  static inline std::optional<std::string> deviceLanguage_;
};

}  // namespace Kestrel::Distribution
