#pragma once
// The level number in the header: shown in the classic layout only; the experienced fisher's
// header has no room for it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class CanvasGroup;
}

namespace Brindle::UI {

class MainLevelDisplayer : public sc::Behaviour {
 public:
  sc::Ref<sc::CanvasGroup> m_CanvasGroup;

 protected:
  void OnStart() override;
};

}  // namespace Brindle::UI
