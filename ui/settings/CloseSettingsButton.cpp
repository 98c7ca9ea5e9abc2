/*
 * Wires the listed buttons to one handler, which announces the click and then hides the popup.
 */
#include "ui/settings/CloseSettingsButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/settings/PopUpSettings.h"
#include "ui/widgets/ScreenEvents.h"

namespace Kestrel::Visual::UI {

void CloseSettingsButton::OnCreate() {
  for (const sc::Ref<sc::Button>& ref : buttons)
    if (sc::Button* button = ref.get()) listen(button->onClick, [this] { OnButtonClicked(); });
}

void CloseSettingsButton::OnButtonClicked() {
  Brindle::UI::ScreenEvents::OnUIButtonClick.raise();
  // With no popup left to hide, the click has still been announced.
  if (PopUpSettings* shown = popup.get()) shown->Hide();
}

}  // namespace Kestrel::Visual::UI
