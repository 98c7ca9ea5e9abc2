#pragma once
// The kernel a backend without a GPU hands out: it keeps its settings like any other kernel but
// never runs, so callers fall back to their CPU path.

#include "engine/render/ComputeKernel.h"

namespace sc {

class UnavailableKernel final : public ComputeKernel {
 public:
  using ComputeKernel::ComputeKernel;

  bool available() const override { return false; }

 protected:
  bool run(int, int, int) override { return false; }
};

}  // namespace sc
