#pragma once
// Every language of a sheet, by upper-case language code.

#include "ui/localization/LanguageRegistry.h"

#include <map>
#include <string>
#include <string_view>

namespace Kestrel::Distribution {

class LocalizationSet {
 public:
  std::map<std::string, LanguageRegistry, std::less<>> languages;

  // Codes are compared in upper case: "fr" finds the column "FR".
  bool HasLanguage(std::string_view code) const { return Find(code) != nullptr; }
  const LanguageRegistry* Find(std::string_view code) const;
  // Disposes every registry and forgets them; a second call does nothing.
  void Dispose();

  static std::string UpperCaseCode(std::string_view code);
};

}  // namespace Kestrel::Distribution
