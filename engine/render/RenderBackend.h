#pragma once
// What draws a frame: the GPU renderer in a window, or nothing at all when headless. The render
// system owns one and hands it a complete frame description once per frame.

#include "engine/render/ComputeKernel.h"
#include "engine/render/FrameDescription.h"

#include <memory>
#include <string_view>

namespace sc {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual std::string_view name() const = 0;
  virtual void drawFrame(const FrameDescription& frame) = 0;
  // A kernel by its program name; one that cannot run reports unavailable.
  virtual std::unique_ptr<ComputeKernel> createKernel(std::string_view name) = 0;
};

}  // namespace sc
