#pragma once
// Opens the services' privacy-consent screen, closing the settings popup behind it.

#include "engine/core/Ref.h"
#include "ui/settings/SettingsControl.h"

namespace sc {
class Button;
}

namespace Kestrel::Visual::UI {

class PopUpSettings;

class WithdrawConsentButton final : public SettingsControl {
 public:
  sc::Ref<sc::Button> button;
  sc::Ref<PopUpSettings> popup;

  void OnButtonClicked();

 protected:
  void OnCreate() override;
};

}  // namespace Kestrel::Visual::UI
