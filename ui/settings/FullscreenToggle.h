#pragma once
// The window filling the screen ("Fullscreen", off until chosen; F11 changes it too).

#include "core/PrefsKeys.h"
#include "ui/settings/SettingsToggle.h"

namespace Kestrel::Visual::UI {

class FullscreenToggle final : public SettingsToggle {
 public:
  FullscreenToggle() {
    key = Brindle::Data::PrefsKeys::Fullscreen;
    defaultValue = false;
  }

  void SetFullscreen(bool isActive);

 protected:
  void Apply(bool isActive) override { SetFullscreen(isActive); }
};

}  // namespace Kestrel::Visual::UI
