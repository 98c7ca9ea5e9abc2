/*
 * Builds a hidden SDL window only to get a GL context, then draws into a framebuffer instead of
 * that window. create() tries one or two video drivers through open(), and each failed try cleans
 * up after itself with close(), so the next starts from nothing. The same close() serves the
 * destructor.
 */
#include "engine/gl/OffscreenGlContext.h"

#include "engine/gl/GlDriver.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string_view>
#include <vector>

namespace sc {

namespace {

constexpr int kLeastGlVersion = 43;

bool hasDisplay() {
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::create(int width, int height, std::string* whyNot) {
  std::unique_ptr<OffscreenGlContext> made(new OffscreenGlContext());
  std::string reasons;
  const bool videoRunning = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  // A running video subsystem keeps the driver it started with, so only that one is tried.
  // Otherwise the offscreen driver goes first, and the default driver follows only if the
  // environment names a display. Reasons from both tries end up in one string, joined by "; ".
  if (videoRunning ? made->open(nullptr, width, height, reasons)
                   : made->open("offscreen", width, height, reasons) ||
                         (hasDisplay() && made->open(nullptr, width, height, reasons)))
    return made;
  if (whyNot) *whyNot = reasons.empty() ? "no video driver offers OpenGL 4.3" : reasons;
  return nullptr;
}

bool OffscreenGlContext::open(const char* videoDriver, int width, int height, std::string& whyNot) {
  const auto fail = [&](const std::string& reason) {
    whyNot += (whyNot.empty() ? "" : "; ") + reason;
    close();
    return false;
  };
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (videoDriver) SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDriver);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The choice of driver is made at start; a window opened later must not inherit it.
    if (videoDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) return fail(std::string(videoDriver ? videoDriver : "default") + " video: " + SDL_GetError());
    // Set only when this object started the subsystem, so close() does not shut down video that
    // was already running.
    startedVideo_ = true;
  }
  // SDL reads these attributes when it creates the window and the context, so they have to come
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow("Shoalcast offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window_) return fail(std::string("no hidden window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return fail(std::string("no OpenGL 4.3 core context: ") + SDL_GetError());
  // epoxy gives the version as ten times the major number plus the minor, so 4.3 reads as 43.
  if (epoxy_gl_version() < kLeastGlVersion) return fail("the context is older than OpenGL 4.3");
  GlDriver::keepLoaded();
  target_ = GlFramebuffer::withColorAndDepth(width, height);
  if (!target_) return fail("no offscreen framebuffer");
  return true;
}

OffscreenGlContext::~OffscreenGlContext() { close(); }

// The order matters: the framebuffer goes while its context still exists, then the context, its
// window and the video subsystem. Clearing the fields lets close() run again, as it does when a
// failed object is destroyed.
void OffscreenGlContext::close() {
  target_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  context_ = nullptr;
  window_ = nullptr;
  startedVideo_ = false;
}

GlSurface OffscreenGlContext::surface() const {
  return target_ ? GlSurface{target_->id(), target_->width(), target_->height()} : GlSurface{};
}

// The new framebuffer is made before the old one is let go, so a refusal changes nothing. A
// surface() taken earlier describes the old framebuffer and must be asked for again.
bool OffscreenGlContext::resize(int width, int height) {
  std::optional<GlFramebuffer> resized = GlFramebuffer::withColorAndDepth(width, height);
  if (!resized) return false;
  target_ = std::move(resized);
  return true;
}

}  // namespace sc
