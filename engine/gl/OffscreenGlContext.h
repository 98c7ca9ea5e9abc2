#pragma once
// A GL 4.3 core context that shows nothing and draws into a framebuffer of its own: for tests,
// benchmarks and headless runs that take screenshots. No display is needed: SDL's offscreen
// video driver is tried first, then a hidden window on the display. The context is current on
// the creating thread while the object lives.

#include "engine/gl/GlBackend.h"
#include "engine/gl/GlFramebuffer.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace sc {

class OffscreenGlContext {
 public:
  // Null, with the reason in whyNot, when no such context can be made here.
  static std::unique_ptr<OffscreenGlContext> create(int width, int height, std::string* whyNot = nullptr);
  ~OffscreenGlContext();
  OffscreenGlContext(const OffscreenGlContext&) = delete;
  OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

  GlSurface surface() const;
  // False (keeping the old picture) when the driver refuses the size.
  bool resize(int width, int height);

 private:
  OffscreenGlContext() = default;
  bool open(const char* videoDriver, int width, int height, std::string& whyNot);
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool startedVideo_ = false;
  std::optional<GlFramebuffer> target_;
};

}  // namespace sc
