#pragma once
// The backend of headless runs and tests: it draws nothing and has no GPU, so every compute
// kernel it makes is unavailable.

#include "engine/render/RenderBackend.h"

namespace sc {

class HeadlessBackend final : public RenderBackend {
 public:
  std::string_view name() const override { return "headless"; }
  void drawFrame(const FrameDescription&) override { ++framesDrawn_; }
  std::unique_ptr<ComputeKernel> createKernel(std::string_view name) override;

  int framesDrawn() const { return framesDrawn_; }

 private:
  int framesDrawn_ = 0;
};

}  // namespace sc
