#pragma once
// A GPU program run over a grid of thread groups, made by the render backend. Uniforms and
// buffer bindings are set by name and kept here, so callers set them the same way whatever the
// backend. Without a GPU the kernel is unavailable and dispatch() refuses: callers then run
// their CPU version of the same work.

#include "engine/math/Types.h"
#include "engine/render/ComputeBuffer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sc {

class ComputeKernel {
 public:
  explicit ComputeKernel(std::string name) : name_(std::move(name)) {}
  virtual ~ComputeKernel() = default;
  ComputeKernel(const ComputeKernel&) = delete;
  ComputeKernel& operator=(const ComputeKernel&) = delete;

  const std::string& name() const { return name_; }
  virtual bool available() const = 0;

  void setInt(std::string_view uniform, int value) { ints_[std::string(uniform)] = value; }
  void setFloat(std::string_view uniform, float value) { floats_[std::string(uniform)] = value; }
  void setVector(std::string_view uniform, Vec4 value) { vectors_[std::string(uniform)] = value; }
  // The kernel keeps the buffer alive while it is bound.
  void setBuffer(std::string_view binding, std::shared_ptr<ComputeBuffer> buffer);

  std::optional<int> intUniform(std::string_view uniform) const;
  std::optional<float> floatUniform(std::string_view uniform) const;
  std::optional<Vec4> vectorUniform(std::string_view uniform) const;
  ComputeBuffer* buffer(std::string_view binding) const;

  // Runs groupsX * groupsY * groupsZ thread groups. False when the kernel is unavailable or a
  // group count is below 1 (with a log line for the latter).
  bool dispatch(int groupsX, int groupsY = 1, int groupsZ = 1);

  // Everything set so far, for a backend that uploads it all before a run.
  const std::map<std::string, int, std::less<>>& intUniforms() const { return ints_; }
  const std::map<std::string, float, std::less<>>& floatUniforms() const { return floats_; }
  const std::map<std::string, Vec4, std::less<>>& vectorUniforms() const { return vectors_; }
  const std::map<std::string, std::shared_ptr<ComputeBuffer>, std::less<>>& bufferBindings() const { return buffers_; }

 protected:
  virtual bool run(int groupsX, int groupsY, int groupsZ) = 0;

 private:
  std::string name_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<ComputeBuffer>, std::less<>> buffers_;
};

}  // namespace sc
