/*
 * A press raises the shared click event, asks the SDK for its consent screen, then hides the popup
 * if it is still there. Creation also marks the control active, through the base class's Refresh.
 */
#include "ui/settings/WithdrawConsentButton.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/sdk/PylonSdk.h"
#include "ui/settings/PopUpSettings.h"
#include "ui/widgets/ScreenEvents.h"

namespace Kestrel::Visual::UI {

void WithdrawConsentButton::OnCreate() {
  if (sc::Button* pressed = button.get()) listen(pressed->onClick, [this] { OnButtonClicked(); });
  SettingsControl::OnCreate();
}

void WithdrawConsentButton::OnButtonClicked() {
  Brindle::UI::ScreenEvents::OnUIButtonClick.raise();
  world().system<Distribution::PylonSdk>().ShowGDPRSettings();
  if (PopUpSettings* shown = popup.get()) shown->Hide();
}

}  // namespace Kestrel::Visual::UI
