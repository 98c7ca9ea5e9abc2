#pragma once
// Shows and hides the hotspots over the tank.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace sc {
class Button;
}

namespace Kestrel::FishTank {

class FishTankEditButton : public sc::Behaviour {
 public:
  static inline sc::Event<bool> OnEditButtonClicked;

  sc::Ref<sc::Button> m_Button;
  bool m_IsEditionActive = false;

 protected:
  void OnCreate() override;
};

}  // namespace Kestrel::FishTank
