#pragma once
// Vibration on or off ("HapticActive"): the haptics switch as a whole. A fresh install has it
// stored as off before the menu reads it (HapticsController).

#include "core/PrefsKeys.h"
#include "ui/settings/SettingsToggle.h"

namespace Kestrel::Visual::UI {

class HapticToggle final : public SettingsToggle {
 public:
  HapticToggle() {
    key = Brindle::Data::PrefsKeys::HapticActive;
    defaultValue = true;
  }

  void SetHapticSystem(bool isActive);

 protected:
  void Apply(bool isActive) override { SetHapticSystem(isActive); }
};

}  // namespace Kestrel::Visual::UI
