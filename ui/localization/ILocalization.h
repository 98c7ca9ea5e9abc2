#pragma once
// What a text source offers to code that should not depend on the static Localization:
// Localization::AsInterface() gives the game's own.

#include "engine/core/Connection.h"

#include <functional>
#include <string>
#include <string_view>

namespace Kestrel::Distribution {

class ILocalization {
 public:
  virtual ~ILocalization() = default;

  // The language-change notice: add returns the connection that remove drops.
  virtual sc::Connection onLanguageChange_add(std::function<void()> handler) = 0;
  virtual void onLanguageChange_remove(sc::Connection& connection) = 0;
  virtual void SetLanguage(std::string langCode) = 0;
  virtual std::string GetTranslation(std::string_view key, std::string_view languageCode, bool logError) = 0;
};

}  // namespace Kestrel::Distribution
