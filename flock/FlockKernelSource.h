#pragma once
// The GPU programs of the schools: the "CSMain" steering kernel and the "Instanced/Fish"
// placement that draws instance i from fish record i. Register() hands both to the world's
// shader library (text only, so it works with or without a GPU).

#include <string_view>

namespace sc {
class World;
}

namespace FishFlock {

class FlockKernelSource {
 public:
  static std::string_view SteeringKernel();
  static std::string_view FishPlacement();
  static void Register(sc::World& world);
};

}  // namespace FishFlock
