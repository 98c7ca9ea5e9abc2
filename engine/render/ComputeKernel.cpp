/*
 * Keeps uniforms and buffer bindings by name for a backend to read, and screens each dispatch
 * before it reaches the backend's run().
 */
#include "engine/render/ComputeKernel.h"

#include "engine/core/Log.h"

namespace sc {

namespace {

// The transparent comparator std::less<> lets find() take a string_view without building a string.
// An unset name gives nullopt, which differs from a value set to 0.
template <typename T>
std::optional<T> lookUp(const std::map<std::string, T, std::less<>>& table, std::string_view name) {
  auto it = table.find(name);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void ComputeKernel::setBuffer(std::string_view binding, std::shared_ptr<ComputeBuffer> buffer) {
  buffers_[std::string(binding)] = std::move(buffer);
}

std::optional<int> ComputeKernel::intUniform(std::string_view uniform) const { return lookUp(ints_, uniform); }

std::optional<float> ComputeKernel::floatUniform(std::string_view uniform) const { return lookUp(floats_, uniform); }

std::optional<Vec4> ComputeKernel::vectorUniform(std::string_view uniform) const { return lookUp(vectors_, uniform); }

// Null for a name never bound and also for one bound to a null pointer; the caller gets no
// ownership.
ComputeBuffer* ComputeKernel::buffer(std::string_view binding) const {
  auto it = buffers_.find(binding);
  return it != buffers_.end() ? it->second.get() : nullptr;
}

bool ComputeKernel::dispatch(int groupsX, int groupsY, int groupsZ) {
  if (groupsX < 1 || groupsY < 1 || groupsZ < 1) {
    log::warn("warning: compute kernel '{}' refuses a dispatch of {}x{}x{} groups", name_, groupsX, groupsY, groupsZ);
    return false;
  }
  // Refused without a log line, since callers are expected to fall back to their CPU version.
  if (!available()) return false;
  return run(groupsX, groupsY, groupsZ);
}

}  // namespace sc
