/*
 * Sends both the tap and the automatic opening through OpenInfo, which shows the popup and then
 * fills it with the happiness page. OnStart checks the feature first, so a switched off circle
 * does not open the page by itself; without a popup OpenInfo does nothing.
 */
#include "fishtank/InfoCircle.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fishtank/FishTankPopup.h"
#include "fishtank/HappinessController.h"
#include "ui/localization/LocKeys.h"

namespace Kestrel::FishTank {

void InfoCircle::OnCreate() {
  if (sc::Button* button = m_Button.get()) listen(button->onClick, [this] { OpenInfo(); });
}

void InfoCircle::OnStart() {
  if (!Brindle::Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled) {
    gameObject().setActive(false);
    return;
  }
  HappinessController* happiness = HappinessController::Instance();
  if (happiness && happiness->HappinessLevel() == 0) OpenInfo();
}

void InfoCircle::OpenInfo() {
  FishTankPopup* popup = FishTankPopup::Instance();
  if (!popup) return;
  popup->Display(true);
  popup->Init(kInfoContent, std::string(Kestrel::Distribution::LocKeys::FishHappiness));
}

}  // namespace Kestrel::FishTank
