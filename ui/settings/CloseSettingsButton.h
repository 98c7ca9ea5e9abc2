#pragma once
// Closes the settings popup.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace sc {
class Button;
}

namespace Kestrel::Visual::UI {

class PopUpSettings;

class CloseSettingsButton final : public sc::Behaviour {
 public:
  // The cross on the card and the shade around it.
  std::vector<sc::Ref<sc::Button>> buttons;
  sc::Ref<PopUpSettings> popup;

  void OnButtonClicked();

 protected:
  void OnCreate() override;
};

}  // namespace Kestrel::Visual::UI
