/*
 * Holds an anchored height by its sign: with the default limits a negative y becomes 600 and any
 * other y becomes -500.
 */
#include "fishtank/InTankSafeArea.h"

#include "engine/core/World.h"

#include <algorithm>

namespace Kestrel::FishTank {

void InTankSafeArea::OnStart() {
  m_ScreenSize = world().input().screenSize();
  m_ScreenCenter = m_ScreenSize * 0.5f;
}

sc::Vec2 InTankSafeArea::ApplyInTankSafeArea(sc::Vec2 position) const {
  position.y = position.y < 0.0f ? std::max(position.y, m_YMin) : std::min(position.y, m_YMax);
  return position;
}

}  // namespace Kestrel::FishTank
