#pragma once
// The aim of a throw as the finger drags it. Each frame's drag, in screen pixels, times the input's
// sensitivity moves an offset over the water (x sideways, y forward, world units). The offset
// never reaches beyond the rope, and it gives the launch velocity of a throw that leaves at 45
// degrees with a speed set by the aim's distance. No world, no input: the fisherman feeds it.

#include "engine/math/Types.h"

namespace Brindle::Gameplay {

class AimDrag {
 public:
  // A press starts an aim from `offset` at time `now`; nothing is thrown yet.
  void begin(sc::Vec3 offset, double now);
  // Moves the aim by a drag. `aimsBehind` false keeps the forward part at zero or more: the
  // fisherman on the beach cannot throw backwards.
  void follow(sc::Vec2 drag, float sensitivity, float reach, bool aimsBehind);
  void setOffset(sc::Vec3 offset) { offset_ = offset; }
  // The throw has left: no velocity is kept for another one.
  void clearVelocity() { velocity_ = sc::Vec3(0.0f); }

  bool heldFor(double now, float seconds) const { return now - startTime_ >= seconds; }
  // Strictly inside both ranges: the circle shrinks there and a release aborts the throw.
  bool offsetInside(sc::Vec2 horizontalRange, sc::Vec2 verticalRange) const;

  sc::Vec3 offset() const { return offset_; }
  sc::Vec3 launchVelocity() const { return velocity_; }
  double startTime() const { return startTime_; }

 private:
  sc::Vec3 offset_{0.0f};
  sc::Vec3 velocity_{0.0f};
  double startTime_ = 0.0;
};

}  // namespace Brindle::Gameplay
