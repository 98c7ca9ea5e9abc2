/*
 * Keeps GL copies of compute buffers in a map keyed by address; both lookups go through entryFor,
 * which uploads when the copy is new, too small or of another revision.
 */
#include "engine/gl/GlBufferMirror.h"

namespace sc {

GlBufferMirror::Entry& GlBufferMirror::entryFor(const std::shared_ptr<ComputeBuffer>& buffer) {
  auto [it, created] = entries_.try_emplace(buffer.get());
  Entry& entry = it->second;
  if (created || entry.owner.expired() || entry.gpu.size() < buffer->byteSize() || entry.revision != buffer->revision()) {
    entry.owner = buffer;
    entry.revision = buffer->revision();
    entry.gpu.upload(GL_SHADER_STORAGE_BUFFER, std::span<const std::byte>(buffer->bytes()));
  }
  return entry;
}

const GlBuffer& GlBufferMirror::bufferFor(const std::shared_ptr<ComputeBuffer>& buffer) {
  return entryFor(buffer).gpu;
}

void GlBufferMirror::readBack(const std::shared_ptr<ComputeBuffer>& buffer) {
  Entry& entry = entryFor(buffer);
  entry.gpu.read(buffer->bytes());
  buffer->markWritten();
  // The revision is taken after markWritten, so the copy counts as in step and the next lookup
  // does not upload the bytes just read.
  entry.revision = buffer->revision();
}

void GlBufferMirror::prune() {
  std::erase_if(entries_, [](const auto& item) { return item.second.owner.expired(); });
}

}  // namespace sc
