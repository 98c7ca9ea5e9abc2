#pragma once
// Keeps a hotspot clear of the screen's top and bottom bars: anchored at the bottom, it sits at
// least m_YMin above it; anchored at the top, at least -m_YMax below it.

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace Kestrel::FishTank {

class InTankSafeArea : public sc::Behaviour {
 public:
  float m_YMin = 600.0f;
  float m_YMax = -500.0f;
  sc::Vec2 m_ScreenSize{0.0f};
  sc::Vec2 m_ScreenCenter{0.0f};

  sc::Vec2 ApplyInTankSafeArea(sc::Vec2 anchoredPosition) const;

 protected:
  void OnStart() override;
};

}  // namespace Kestrel::FishTank
