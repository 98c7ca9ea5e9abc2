/*
 * Runs one compute dispatch from the state the base class collects. run checks the group counts
 * against the driver's limits before touching the program, then writes the uniforms, pairs storage
 * blocks with binding points, dispatches and reads the bound buffers back. The mirror is shared,
 * so a later draw can use the same GPU copies.
 */
#include "engine/gl/GlComputeKernel.h"

#include "engine/core/Log.h"

#include <vector>

namespace sc {

GlComputeKernel::GlComputeKernel(std::string name, std::shared_ptr<const GlShaderProgram> program,
                                 std::shared_ptr<GlBufferMirror> buffers)
    : ComputeKernel(std::move(name)), program_(std::move(program)), buffers_(std::move(buffers)) {}

bool GlComputeKernel::withinLimits(int groupsX, int groupsY, int groupsZ) const {
  const int groups[] = {groupsX, groupsY, groupsZ};
  for (GLuint axis = 0; axis < 3; ++axis) {
    GLint most = 0;
    glGetIntegeri_v(GL_MAX_COMPUTE_WORK_GROUP_COUNT, axis, &most);
    if (groups[axis] > most) {
      log::warn("warning: compute kernel '{}' refuses {} groups along axis {}; the GPU runs at most {}", name(),
                groups[axis], axis, most);
      return false;
    }
  }
  return true;
}

void GlComputeKernel::writeUniforms() const {
  for (const auto& [uniform, value] : intUniforms()) program_->setInt(uniform, value);
  for (const auto& [uniform, value] : floatUniforms()) program_->setFloat(uniform, value);
  for (const auto& [uniform, value] : vectorUniforms()) program_->setVector(uniform, value);
}

bool GlComputeKernel::run(int groupsX, int groupsY, int groupsZ) {
  if (!withinLimits(groupsX, groupsY, groupsZ)) return false;
  writeUniforms();
  std::vector<const std::shared_ptr<ComputeBuffer>*> bound;
  GLuint binding = 0;
  for (const auto& [blockName, buffer] : bufferBindings()) {
    if (!buffer) continue;
    const GLint block = program_->storageBlockIndex(blockName);
    if (block < 0) {
      // insert reports true the first time a name is added, so a kernel run again and again warns
      // once per name.
      if (reportedBindings_.insert(blockName).second)
        log::warn("warning: compute kernel '{}' has no buffer named '{}'", name(), blockName);
      continue;
    }
    program_->bindStorageBlock(static_cast<GLuint>(block), binding);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, buffers_->bufferFor(buffer).id());
    bound.push_back(&buffer);
    // Binding points are counted for matched blocks alone: with three bindings and the second
    // unmatched, the others get 0 and 1.
    ++binding;
  }
  program_->use();
  glDispatchCompute(static_cast<GLuint>(groupsX), static_cast<GLuint>(groupsY), static_cast<GLuint>(groupsZ));
  // Without the buffer update bit the read back below could miss the shader's writes.
  glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT | GL_COMMAND_BARRIER_BIT);
  // readBack looks the entry up again; its revision still matches, so no upload overwrites the
  // kernel's output.
  for (const std::shared_ptr<ComputeBuffer>* buffer : bound) buffers_->readBack(*buffer);
  return true;
}

}  // namespace sc
