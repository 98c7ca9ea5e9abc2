/*
 * Shows one of two buttons by affordability and lets the device's back button stand in for it.
 * Show picks the current button and subscribes to back presses. A click on either button, real or
 * raised by a back press, ends in Hide, which drops the subscription.
 */
#include "goals/NetTooSmallPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fisherman/InputController.h"
#include "ui/widgets/ScreenEvents.h"

namespace Brindle::UI {

void NetTooSmallPopup::OnCreate() {
  if (sc::Button* upgrade = _upgradeButton.get()) listen(upgrade->onClick, [this] { Hide(); });
  if (sc::Button* locked = _lockedUpgradeButton.get()) listen(locked->onClick, [this] { Hide(); });
}

void NetTooSmallPopup::OnDestroy() { backButton_.disconnect(); }

bool NetTooSmallPopup::IsShown() const {
  const sc::GameObject* body = _content.get();
  return body && body->activeSelf();
}

void NetTooSmallPopup::Show(bool isUpgradeAffordable) {
  if (sc::GameObject* body = _content.get()) body->setActive(true);
  if (sc::Button* upgrade = _upgradeButton.get()) upgrade->gameObject().setActive(isUpgradeAffordable);
  if (sc::Button* locked = _lockedUpgradeButton.get()) locked->gameObject().setActive(!isUpgradeAffordable);
  _currentButton = isUpgradeAffordable ? _upgradeButton : _lockedUpgradeButton;
  // Show may run twice without a Hide between, so the earlier subscription goes first.
  backButton_.disconnect();
  backButton_ = Gameplay::InputController::BackButtonPressed.subscribe([this] {
    sc::Button* current = _currentButton.get();
    // This click runs Hide, which resets _currentButton during the call.
    if (current && IsShown()) current->onClick.raise();
  });
}

void NetTooSmallPopup::Hide() {
  _currentButton.reset();
  backButton_.disconnect();
  // The screens hide it at every level change: only closing it for real clicks.
  if (IsShown()) ScreenEvents::OnUIButtonClick.raise();
  // Comes last: IsShown reads this flag, and the click event above depends on it.
  if (sc::GameObject* body = _content.get()) body->setActive(false);
}

}  // namespace Brindle::UI
