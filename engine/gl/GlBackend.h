#pragma once
// The GPU renderer: draws each FrameDescription with OpenGL 4.3 into a surface (the window's
// framebuffer, or an offscreen one). A frame:
//   1. the whole surface is cleared to black; the game's 9:16 picture sits in its middle
//      (Letterbox), and the frame's screen size is stretched onto that picture
//   2. every camera, lowest depth first, inside its pixel rectangle (GlSceneRenderer)
//   3. the overlay, if one is set: the interface and its text, over the whole picture
// Textures, instanced placements, compute kernels, poses and particle looks come from the
// world's TextureLibrary, ShaderLibrary, PoseLibrary and ParticleLooks.
//
// The GL context must be current on the calling thread from construction to destruction.

#include "engine/gl/GlBufferMirror.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/gl/GlShaderProgram.h"
#include "engine/gl/Letterbox.h"
#include "engine/gl/TextureLibrary.h"
#include "engine/render/RenderBackend.h"

#include <epoxy/gl.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace sc {

class ShaderLibrary;
class World;

// What frames are drawn into: a framebuffer (0 for the window's) and its size in pixels.
struct GlSurface {
  GLuint framebuffer = 0;
  int width = 0;
  int height = 0;
};

class GlBackend final : public RenderBackend {
 public:
  // Runs after every camera. On entry the surface is bound, viewport and scissor are the
  // picture, depth testing, depth writes and face culling are off, and blending is "source
  // alpha over". It may change any state; the next frame sets up its own.
  using OverlayPass = std::function<void(const FrameDescription& frame, const PixelRect& picture)>;

  static constexpr std::string_view kName = "opengl";

  GlBackend(World& world, GlSurface surface);
  // The current context's GL version and renderer, "4.5 (Core Profile) Mesa 22.3.6 on llvmpipe":
  // the program logs it once per context it makes, however many backends draw into it.
  static std::string contextDescription();
  ~GlBackend() override;
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;

  std::string_view name() const override { return kName; }
  void drawFrame(const FrameDescription& frame) override;
  // The ShaderLibrary's kernel of that name; unavailable (with a log line) when there is none
  // or it does not build.
  std::unique_ptr<ComputeKernel> createKernel(std::string_view name) override;

  const GlSurface& surface() const { return surface_; }
  void setSurface(GlSurface surface) { surface_ = surface; }
  // Letterboxed by default; off, the picture is the whole surface (a headless screenshot of
  // exactly the game's screen).
  void setLetterbox(bool on) { letterbox_ = on; }
  PixelRect picture() const;

  void setOverlay(OverlayPass overlay) { overlay_ = std::move(overlay); }
  // The texture uploads the scene uses, for an overlay that draws the same pictures.
  GlTextureCache& textures() { return scene_.textures(); }

  // The surface as last drawn: rows from the top, fully opaque. For the window, read it before
  // its buffers are swapped.
  TextureImage readPixels() const;
  // Writes readPixels() as a PNG, making its folder if needed. False (and a log line) on failure.
  bool saveScreenshot(const std::filesystem::path& file) const;

  int framesDrawn() const { return framesDrawn_; }

 private:
  PixelRect onSurface(const Rect& screenPixels, Vec2 screenSize, const PixelRect& picture) const;
  void drawOverlay(const FrameDescription& frame, const PixelRect& picture);
  std::shared_ptr<const GlShaderProgram> kernelProgram(std::string_view name);

  ShaderLibrary& shaders_;
  GlSurface surface_;
  std::shared_ptr<GlBufferMirror> buffers_;
  GlSceneRenderer scene_;
  OverlayPass overlay_;
  bool letterbox_ = true;
  std::map<std::string, std::shared_ptr<const GlShaderProgram>, std::less<>> kernels_;
  int framesDrawn_ = 0;
};

}  // namespace sc
