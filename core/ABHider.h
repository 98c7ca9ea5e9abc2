#pragma once
// Shows the object's interface group only when the happiness feature is on; hidden, it is
// transparent and lets touches through. Decided once, when the object is created.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Brindle::Gameplay {

class ABHider : public sc::Behaviour {
 public:
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::Gameplay
