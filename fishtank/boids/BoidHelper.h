#pragma once
// The directions a fish tries, in order, when it must turn away from the glass: 300 unit vectors
// on a golden-angle spiral in the fish's own space, the first straight ahead (+z), the later ones
// fanning out towards straight behind. Computed once for the whole program.

#include "engine/math/Types.h"

#include <array>

namespace Kestrel::FishTank {

class BoidHelper {
 public:
  static constexpr int numViewDirections = 300;
  static const std::array<sc::Vec3, numViewDirections>& directions();
};

}  // namespace Kestrel::FishTank
