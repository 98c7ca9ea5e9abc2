#pragma once
// The translations of one language, by key.

#include <map>
#include <string>
#include <string_view>

namespace Kestrel::Distribution {

class LanguageRegistry {
 public:
  std::map<std::string, std::string, std::less<>> translations;

  // The translation of key, or nullptr when this language has none.
  const std::string* Find(std::string_view key) const;
  // Drops every translation; a second call does nothing.
  void Dispose();
};

}  // namespace Kestrel::Distribution
