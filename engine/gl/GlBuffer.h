#pragma once
// A GL buffer object that owns its name. Every upload hands the driver fresh storage, so a buffer
// rewritten each frame never waits for the draws still reading the last contents.

#include <epoxy/gl.h>

#include <cstddef>
#include <span>

namespace sc {

class GlBuffer {
 public:
  GlBuffer();
  GlBuffer(GlBuffer&& other) noexcept;
  GlBuffer& operator=(GlBuffer&& other) noexcept;
  GlBuffer(const GlBuffer&) = delete;
  GlBuffer& operator=(const GlBuffer&) = delete;
  ~GlBuffer();

  GLuint id() const { return id_; }
  // Bytes of storage; an empty upload still keeps a few, so the buffer can always be bound.
  std::size_t size() const { return size_; }

  // Leaves the buffer bound to `target`.
  void upload(GLenum target, std::span<const std::byte> bytes, GLenum usage = GL_DYNAMIC_DRAW);
  template <typename T>
  void upload(GLenum target, std::span<const T> values, GLenum usage = GL_DYNAMIC_DRAW) {
    upload(target, std::as_bytes(values), usage);
  }
  // Copies the buffer's first out.size() bytes (at most its size) into out.
  void read(std::span<std::byte> out) const;

 private:
  GLuint id_ = 0;
  std::size_t size_ = 0;
};

}  // namespace sc
