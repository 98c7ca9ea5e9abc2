#pragma once
// Holds both header layouts, the classic one and the experienced fisher's, and shows the one
// this player's configuration asks for. Others reach the money counter and the restart button
// through it, whichever layout is showing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Button;
}

namespace Brindle::UI {

class MainHeader;
class StatusMoneyController;

class MainHeaderHub : public sc::Behaviour {
 public:
  sc::Ref<MainHeader> m_Header;
  sc::Ref<MainHeader> m_HeaderNew;
  bool m_IsNewActive = false;

  MainHeader* ActiveHeader() const;
  StatusMoneyController* MoneyController() const;
  sc::Button* RestartButton() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Brindle::UI
