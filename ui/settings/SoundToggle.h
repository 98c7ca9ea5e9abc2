#pragma once
// Sound on or off ("SoundActive", on until chosen): every sound of the game, at once.

#include "core/PrefsKeys.h"
#include "ui/settings/SettingsToggle.h"

namespace Kestrel::Visual::UI {

class SoundToggle final : public SettingsToggle {
 public:
  SoundToggle() {
    key = Brindle::Data::PrefsKeys::SoundActive;
    defaultValue = true;
  }

  void SetSoundSystem(bool isActive);

 protected:
  void Apply(bool isActive) override { SetSoundSystem(isActive); }
};

}  // namespace Kestrel::Visual::UI
