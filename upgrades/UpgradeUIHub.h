#pragma once
// Holds both upgrade panels, the classic one and the experienced fisher's, and keeps only the one
// this player's configuration asks for. The screen controller reaches the active panel and its
// play button through it.
//
// The choice is made when the hub is created, before the panels are: the other panel is
// deactivated before it could subscribe to anything, so a purchase request is answered once.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class GameObject;
}

namespace Brindle::UI {

class UpgradeUIController;

class UpgradeUIHub : public sc::Behaviour {
 public:
  sc::Ref<UI::UpgradeUIController> m_UiController;
  sc::Ref<UI::UpgradeUIController> m_UiControllerNew;

  // The experienced fisher's panel when that variant is on, else the classic one.
  UI::UpgradeUIController* UpgradeUIController() const;
  sc::GameObject* PlayButton() const;

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::UI
