#pragma once
// A cool tint over the whole level that fades in as the fish slow down and out as they speed up
// again. It never catches a touch. Gone for players without the tank's happiness.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class CanvasGroup;
}

namespace Kestrel::FishTank {

class SlowMotionUI : public sc::Behaviour {
 public:
  // --- scene layout ---
  sc::Ref<sc::CanvasGroup> m_canvasGroup;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Kestrel::FishTank
