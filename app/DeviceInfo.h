#pragma once
// What the game may ask about the device it runs on, set by the program at start:
//   world.findSystem<sc::DeviceInfo>()->language()
// Everything the game reads is inline, so game code can use it without linking the program.

#include "engine/core/WorldSystem.h"

#include <string>
#include <utility>

namespace sc {

class DeviceInfo final : public WorldSystem {
 public:
  explicit DeviceInfo(World&) {}

  // The language the player chose for the device, as a code like "en" or "pt-BR" (--language
  // overrides it); the game maps it to one of its translations.
  const std::string& language() const { return language_; }
  void setLanguage(std::string code) { language_ = std::move(code); }

  // From LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8" gives "de-DE"); "en" when none names a language.
  static std::string languageFromEnvironment();

 private:
  std::string language_ = "en";
};

}  // namespace sc
