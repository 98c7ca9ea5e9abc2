#pragma once
// GPU copies of structured buffers, shared by the compute kernels that write them and the
// instanced draws that read them. A copy is sent again only when the buffer's revision has moved
// on since the copy was last in step with it, so a buffer a kernel just wrote is drawn from the
// GPU without a round trip.

#include "engine/gl/GlBuffer.h"
#include "engine/render/ComputeBuffer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace sc {

class GlBufferMirror {
 public:
  // The GPU copy, brought up to date first.
  const GlBuffer& bufferFor(const std::shared_ptr<ComputeBuffer>& buffer);
  // After the GPU wrote the copy: reads it back into the buffer's bytes and marks them written,
  // with the copy still in step.
  void readBack(const std::shared_ptr<ComputeBuffer>& buffer);
  // Drops the copies of buffers that no longer exist.
  void prune();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<ComputeBuffer> owner;
    std::uint64_t revision = 0;
    GlBuffer gpu;
  };

  Entry& entryFor(const std::shared_ptr<ComputeBuffer>& buffer);

  std::unordered_map<const ComputeBuffer*, Entry> entries_;
};

}  // namespace sc
