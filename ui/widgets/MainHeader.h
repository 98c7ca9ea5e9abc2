#pragma once
// One layout of the screen header: the money counter and the restart button.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Button;
}

namespace Brindle::UI {

class StatusMoneyController;

class MainHeader : public sc::Behaviour {
 public:
  sc::Ref<StatusMoneyController> m_MoneyController;
  sc::Ref<sc::Button> m_RestartButton;

  StatusMoneyController* MoneyController() const { return m_MoneyController.get(); }
  sc::Button* RestartButton() const { return m_RestartButton.get(); }
};

}  // namespace Brindle::UI
