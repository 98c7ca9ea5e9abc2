#pragma once
// A compute kernel run by OpenGL. Before each dispatch its uniforms are written by name and
// each bound buffer goes to the shader storage block of the binding's name (bindings that name
// no block are reported once and skipped). After the run every bound buffer is read back, so
// the CPU side always holds what the kernel wrote, while the GPU copy stays in step for the
// instanced draws that read it.

#include "engine/gl/GlBufferMirror.h"
#include "engine/gl/GlShaderProgram.h"
#include "engine/render/ComputeKernel.h"

#include <memory>
#include <set>
#include <string>

namespace sc {

class GlComputeKernel final : public ComputeKernel {
 public:
  GlComputeKernel(std::string name, std::shared_ptr<const GlShaderProgram> program,
                  std::shared_ptr<GlBufferMirror> buffers);

  bool available() const override { return true; }

 protected:
  bool run(int groupsX, int groupsY, int groupsZ) override;

 private:
  bool withinLimits(int groupsX, int groupsY, int groupsZ) const;
  void writeUniforms() const;

  std::shared_ptr<const GlShaderProgram> program_;
  std::shared_ptr<GlBufferMirror> buffers_;
  std::set<std::string, std::less<>> reportedBindings_;
};

}  // namespace sc
