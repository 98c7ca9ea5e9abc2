#pragma once
// The plain net-too-small popup: an upgrade button, or a locked one when the upgrade is not
// affordable. While it is shown the device's back button presses whichever of the two is shown.

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace sc {
class Button;
class GameObject;
}  // namespace sc

namespace Brindle::UI {

class NetTooSmallPopup : public sc::Behaviour {
 public:
  // --- scene layout ---
  sc::Ref<sc::GameObject> _content;
  sc::Ref<sc::Button> _upgradeButton;
  sc::Ref<sc::Button> _lockedUpgradeButton;

  void Show(bool isUpgradeAffordable);
  void Hide();
  bool IsShown() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  sc::Ref<sc::Button> _currentButton;
  sc::Connection backButton_;
};

}  // namespace Brindle::UI
