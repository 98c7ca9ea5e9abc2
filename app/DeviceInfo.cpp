#include "app/DeviceInfo.h"

#include <cstdlib>
#include <string_view>

namespace sc {

namespace {

constexpr const char* kFallbackLanguage = "en";

// "de_DE.UTF-8@euro" -> "de-DE"; "C" and "POSIX" name no language.
std::string languageOfLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string code(locale);
  for (char& c : code)
    if (c == '_') c = '-';
  return code;
}

}  // namespace

std::string DeviceInfo::languageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    // The first variable that is set decides, as for the C library.
    std::string code = languageOfLocale(value);
    return code.empty() ? kFallbackLanguage : code;
  }
  return kFallbackLanguage;
}

}  // namespace sc
