/*
 * Sets up the buffer's storage and holds the bounds check that typed reads and writes share.
 */
#include "engine/render/ComputeBuffer.h"

#include "engine/core/Log.h"

namespace sc {

ComputeBuffer::ComputeBuffer(int count, int stride, std::string name) : name_(std::move(name)) {
  // Returning here leaves count and stride at 0, so fits() then refuses every typed access, as no
  // element type has size 0.
  if (count < 0 || stride < 1) {
    log::warn("warning: compute buffer '{}' cannot hold {} elements of {} bytes; it is empty", name_, count, stride);
    return;
  }
  count_ = count;
  stride_ = stride;
  bytes_.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(stride));
}

bool ComputeBuffer::fits(std::size_t elementSize, std::size_t elements, int first, const char* what) const {
  if (elementSize != static_cast<std::size_t>(stride_)) {
    log::warn("warning: compute buffer '{}' refuses a {} of {}-byte elements; its stride is {}", name_, what,
              elementSize, stride_);
    return false;
  }
  // The sign test must come first, since a negative index would wrap when cast. With 10 elements,
  // 3 from index 8 would end at 11 and are refused.
  if (first < 0 || static_cast<std::size_t>(first) + elements > static_cast<std::size_t>(count_)) {
    log::warn("warning: compute buffer '{}' refuses a {} of {} elements from {}; it holds {}", name_, what, elements,
              first, count_);
    return false;
  }
  return true;
}

}  // namespace sc
