/*
 * Looks up texts by key; a pointer from Find aims into the map, so Dispose invalidates it.
 */
#include "ui/localization/LanguageRegistry.h"

namespace Kestrel::Distribution {

const std::string* LanguageRegistry::Find(std::string_view key) const {
  auto found = translations.find(key);
  return found != translations.end() ? &found->second : nullptr;
}

void LanguageRegistry::Dispose() { translations.clear(); }

}  // namespace Kestrel::Distribution
