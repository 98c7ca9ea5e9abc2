#pragma once
// A hotspot over one decoration slot: a tap opens the popup on that slot.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace sc {
class Button;
}

namespace Kestrel::FishTank {

class FishTankDecoration;

class InTankSelectionButton : public sc::Behaviour {
 public:
  static inline sc::Event<> OnFishtankButtonClicked;

  sc::Ref<FishTankDecoration> m_Decoration;
  sc::Ref<sc::Button> m_Button;

  void Init(FishTankDecoration& slot);

 private:
  void Open();
};

}  // namespace Kestrel::FishTank
