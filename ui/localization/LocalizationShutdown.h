#pragma once
// Disposes the translations when the world that showed them closes, as the game does on quit.
// Localization creates it in the bound world once it has initialised there.

#include "engine/core/WorldSystem.h"

namespace Kestrel::Distribution {

class LocalizationShutdown final : public sc::WorldSystem {
 public:
  explicit LocalizationShutdown(sc::World&) {}
  ~LocalizationShutdown() override;
};

}  // namespace Kestrel::Distribution
