#pragma once
// High quality on or off ("QualityActive"): shadows up to 50 units from the camera, or none. A
// fresh install has it stored as off before the menu reads it (LightQualitySetup).

#include "core/PrefsKeys.h"
#include "ui/settings/SettingsToggle.h"

namespace Kestrel::Visual::UI {

class QualityToggle final : public SettingsToggle {
 public:
  QualityToggle() {
    key = Brindle::Data::PrefsKeys::QualityActive;
    defaultValue = true;
  }

  void SetQualitySystem(bool isActive);

 protected:
  void Apply(bool isActive) override { SetQualitySystem(isActive); }
};

}  // namespace Kestrel::Visual::UI
