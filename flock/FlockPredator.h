#pragma once
// Something fish flee from (the net in the water, say).

#include "engine/core/Behaviour.h"

namespace FishFlock {

class FlockPredator : public sc::Behaviour {
 public:
  float fleeRadius = 5.0f;
  bool drawGizmos = false;
};

}  // namespace FishFlock
