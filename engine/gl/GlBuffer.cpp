/*
 * Owns one OpenGL buffer object, handing it over on move and deleting it once. Each upload
 * replaces the whole storage, and reads are cut to the storage size.
 */
#include "engine/gl/GlBuffer.h"

#include <algorithm>
#include <utility>

namespace sc {

namespace {

constexpr std::size_t kSmallestStorage = 16;

}  // namespace

GlBuffer::GlBuffer() { glGenBuffers(1, &id_); }

// The source is left with id 0, which its destructor skips.
GlBuffer::GlBuffer(GlBuffer&& other) noexcept
    : id_(std::exchange(other.id_, 0)), size_(std::exchange(other.size_, 0)) {}

GlBuffer& GlBuffer::operator=(GlBuffer&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteBuffers(1, &id_);
    id_ = std::exchange(other.id_, 0);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

GlBuffer::~GlBuffer() {
  if (id_) glDeleteBuffers(1, &id_);
}

void GlBuffer::upload(GLenum target, std::span<const std::byte> bytes, GLenum usage) {
  glBindBuffer(target, id_);
  // Even an empty upload gets real storage, and size_ records that storage, not the data: 4 bytes
  // give a size_ of 16.
  size_ = std::max(bytes.size(), kSmallestStorage);
  glBufferData(target, static_cast<GLsizeiptr>(size_), nullptr, usage);
  if (!bytes.empty()) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void GlBuffer::read(std::span<std::byte> out) const {
  const std::size_t count = std::min(out.size(), size_);
  if (count == 0) return;
  glBindBuffer(GL_COPY_READ_BUFFER, id_);
  glGetBufferSubData(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(count), out.data());
}

}  // namespace sc
