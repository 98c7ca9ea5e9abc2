/*
 * Looks up and releases the registries of a sheet's languages, with codes brought to upper case
 * first.
 */
#include "ui/localization/LocalizationSet.h"

namespace Kestrel::Distribution {

// The pointer leads into the map and is invalid after Dispose.
const LanguageRegistry* LocalizationSet::Find(std::string_view code) const {
  auto found = languages.find(UpperCaseCode(code));
  return found != languages.end() ? &found->second : nullptr;
}

void LocalizationSet::Dispose() {
  for (auto& [code, registry] : languages) registry.Dispose();
  languages.clear();
}

// Only ASCII letters change: "zh-cn" becomes "ZH-CN".
std::string LocalizationSet::UpperCaseCode(std::string_view code) {
  std::string upper(code);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace Kestrel::Distribution
