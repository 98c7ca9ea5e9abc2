#pragma once
// One fish as the neighbour pass sees it: what it reads (kind, position, heading) and what it
// fills in (its neighbours' summed heading and position, the push away from the closest, how many).

#include "engine/math/Types.h"

#include <typeinfo>

namespace Kestrel::FishTank {

struct BoidData {
  // One class's fish share one type_info object, so comparing addresses settles nearly every pair.
  static bool SameKind(const BoidData& a, const BoidData& b) { return a.type == b.type || *a.type == *b.type; }

  // Fish of different behaviour classes ignore each other.
  const std::type_info* type = &typeid(void);
  sc::Vec3 position{0.0f};
  sc::Vec3 direction{0.0f};
  sc::Vec3 flockHeading{0.0f};
  sc::Vec3 flockCentre{0.0f};
  sc::Vec3 avoidanceHeading{0.0f};
  int numFlockmates = 0;
};

}  // namespace Kestrel::FishTank
