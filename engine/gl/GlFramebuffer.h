#pragma once
// A framebuffer object that owns its name and its renderbuffers: an offscreen picture to draw
// into, or a depth-only target around a depth texture (the shadow map).

#include "engine/gl/GlTexture.h"

#include <epoxy/gl.h>

#include <optional>

namespace sc {

class GlFramebuffer {
 public:
  // RGBA8 colour and 24-bit depth; nothing (and a log line) when the driver refuses the size.
  static std::optional<GlFramebuffer> withColorAndDepth(int width, int height);
  // Writes depth only, into `depth`, which must outlive the framebuffer.
  static std::optional<GlFramebuffer> depthOnly(const GlTexture& depth);

  GlFramebuffer(GlFramebuffer&& other) noexcept;
  GlFramebuffer& operator=(GlFramebuffer&& other) noexcept;
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;
  ~GlFramebuffer();

  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GlFramebuffer() = default;
  bool complete(const char* what) const;
  void release();

  GLuint id_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace sc
