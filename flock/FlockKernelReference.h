#pragma once
// The "CSMain" kernel run on the CPU, for when the backend has no GPU to run it on: the same
// uniforms and buffers, thread groups of 256 visited in order, each thread the steering step of
// its fish. Visiting in index order makes it agree with the main-thread step.

#include "engine/render/ComputeKernel.h"
#include "flock/FlockNeighbourGrid.h"

namespace FishFlock {

class FlockKernelReference final : public sc::ComputeKernel {
 public:
  static constexpr int kGroupSize = 256;

  FlockKernelReference();

  bool available() const override { return true; }

 protected:
  bool run(int groupsX, int groupsY, int groupsZ) override;

 private:
  FlockNeighbourGrid grid_;
};

}  // namespace FishFlock
