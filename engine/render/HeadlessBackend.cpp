/*
 * Hands out kernels that keep their name but cannot run, whatever is asked for.
 */
#include "engine/render/HeadlessBackend.h"

#include "engine/render/UnavailableKernel.h"

namespace sc {

std::unique_ptr<ComputeKernel> HeadlessBackend::createKernel(std::string_view name) {
  return std::make_unique<UnavailableKernel>(std::string(name));
}

}  // namespace sc
