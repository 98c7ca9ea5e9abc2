/*
 * Builds framebuffers through two factories that attach storage, ask the driver whether the result
 * is complete and hand back an owner or nothing. Failure needs no cleanup code of its own, because
 * the half-built object's destructor runs release. Both factories leave framebuffer 0 bound, so a
 * caller in the middle of drawing must bind its own target again.
 */
#include "engine/gl/GlFramebuffer.h"

#include "engine/core/Log.h"

#include <utility>

namespace sc {

std::optional<GlFramebuffer> GlFramebuffer::withColorAndDepth(int width, int height) {
  GlFramebuffer target;
  target.width_ = width;
  target.height_ = height;
  glGenFramebuffers(1, &target.id_);
  glBindFramebuffer(GL_FRAMEBUFFER, target.id_);
  glGenRenderbuffers(1, &target.color_);
  glBindRenderbuffer(GL_RENDERBUFFER, target.color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color_);
  glGenRenderbuffers(1, &target.depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth_);
  const bool ok = target.complete("an offscreen picture");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) return std::nullopt;
  return target;
}

std::optional<GlFramebuffer> GlFramebuffer::depthOnly(const GlTexture& depth) {
  GlFramebuffer target;
  target.width_ = depth.width();
  target.height_ = depth.height();
  glGenFramebuffers(1, &target.id_);
  glBindFramebuffer(GL_FRAMEBUFFER, target.id_);
  // The texture's name is not kept in depth_, so release leaves the texture to its owner.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
  // There is no colour attachment, so drawing and reading colour are switched off; both settings
  // are stored in the framebuffer object.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool ok = target.complete("the shadow map");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) return std::nullopt;
  return target;
}

// Checks whatever is bound to GL_FRAMEBUFFER, so it must run before the factories bind 0.
bool GlFramebuffer::complete(const char* what) const {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  log::error("error: the driver refuses a {}x{} framebuffer for {} (status 0x{:x})", width_, height_, what, status);
  return false;
}

GlFramebuffer::GlFramebuffer(GlFramebuffer&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      color_(std::exchange(other.color_, 0)),
      depth_(std::exchange(other.depth_, 0)),
      width_(other.width_),
      height_(other.height_) {}

GlFramebuffer& GlFramebuffer::operator=(GlFramebuffer&& other) noexcept {
  if (this != &other) {
    // The names held so far are deleted first, since overwriting them would leak the GL objects.
    release();
    id_ = std::exchange(other.id_, 0);
    color_ = std::exchange(other.color_, 0);
    depth_ = std::exchange(other.depth_, 0);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

GlFramebuffer::~GlFramebuffer() { release(); }

// A zero name means nothing is owned: moved-from objects hold zeros, and depthOnly leaves both
// renderbuffer names at zero.
void GlFramebuffer::release() {
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (id_) glDeleteFramebuffers(1, &id_);
  id_ = color_ = depth_ = 0;
}

}  // namespace sc
