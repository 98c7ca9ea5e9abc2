/*
 * Draws a frame by clearing the surface, working out the picture's rectangle, handing each camera
 * to the scene renderer and running the overlay last. One buffer mirror ties drawing to compute:
 * kernels made here share it with the scene renderer, so instanced draws can use what a kernel
 * wrote. Compiled kernel programs are kept by name, failures included. Screenshots go the other
 * way, reading the surface back and flipping it into PNG row order.
 */
#include "engine/gl/GlBackend.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gl/GlComputeKernel.h"
#include "engine/gl/ParticleLooks.h"
#include "engine/gl/PoseLibrary.h"
#include "engine/gl/ShaderLibrary.h"
#include "engine/render/UnavailableKernel.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <system_error>

namespace sc {

namespace {

// glGetString returns null when it fails, for instance without a current context; the question
// mark keeps null out of std::string.
const char* glText(GLenum what) {
  const auto* text = reinterpret_cast<const char*>(glGetString(what));
  return text ? text : "?";
}

}  // namespace

// scene_ is built from shaders_ and *buffers_, so both must stay declared before it in the class.
GlBackend::GlBackend(World& world, GlSurface surface)
    : shaders_(world.system<ShaderLibrary>()),
      surface_(surface),
      buffers_(std::make_shared<GlBufferMirror>()),
      scene_(world.system<TextureLibrary>(), shaders_, world.system<PoseLibrary>(), world.system<ParticleLooks>(),
             *buffers_) {}

std::string GlBackend::contextDescription() {
  return std::string(glText(GL_VERSION)) + " on " + glText(GL_RENDERER);
}

GlBackend::~GlBackend() = default;

void GlBackend::drawFrame(const FrameDescription& frame) {
  ++framesDrawn_;
  glBindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer);
  // glClear obeys the scissor and the write masks, and the overlay pass turns scissoring on and
  // depth writes off, so all are reset first.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, surface_.width, surface_.height);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const PixelRect shown = picture();
  if (shown.empty()) return;
  for (const CameraView& view : frame.cameras) {
    const PixelRect area = onSurface(view.pixelRect, frame.screenSize, shown);
    if (!area.empty()) scene_.draw(view, frame, area, surface_.framebuffer, framesDrawn_);
  }
  drawOverlay(frame, shown);
  // Only after the last camera: copies made for one camera are reused by the next within the same
  // frame.
  scene_.endFrame(framesDrawn_);
  buffers_->prune();
}

PixelRect GlBackend::picture() const {
  if (!letterbox_) return surface_.width > 0 && surface_.height > 0 ? PixelRect{0, 0, surface_.width, surface_.height} : PixelRect{};
  return Letterbox::fit(surface_.width, surface_.height);
}

PixelRect GlBackend::onSurface(const Rect& screenPixels, Vec2 screenSize, const PixelRect& shown) const {
  const float scaleX = screenSize.x > 0.0f ? shown.width / screenSize.x : 1.0f;
  const float scaleY = screenSize.y > 0.0f ? shown.height / screenSize.y : 1.0f;
  // Edges are rounded rather than sizes, so neighbouring cameras meet without a gap. With a 405
  // pixel picture at x 100 and a screen 1080 wide, the scale is 0.375: an edge at 540 gives 202.5,
  // rounded to 203, so both halves meet at 303, 203 and 202 pixels wide. Clamping cuts off what
  // lies outside the picture.
  const auto edge = [](float value, float scale, int origin, int extent) {
    return std::clamp(origin + static_cast<int>(std::lround(value * scale)), origin, origin + extent);
  };
  const int left = edge(screenPixels.x, scaleX, shown.x, shown.width);
  const int right = edge(screenPixels.x + screenPixels.width, scaleX, shown.x, shown.width);
  const int bottom = edge(screenPixels.y, scaleY, shown.y, shown.height);
  const int top = edge(screenPixels.y + screenPixels.height, scaleY, shown.y, shown.height);
  return {left, bottom, right - left, top - bottom};
}

void GlBackend::drawOverlay(const FrameDescription& frame, const PixelRect& shown) {
  if (!overlay_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer);
  glViewport(shown.x, shown.y, shown.width, shown.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(shown.x, shown.y, shown.width, shown.height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  overlay_(frame, shown);
  glBindVertexArray(0);
  glUseProgram(0);
}

// A failed lookup or build is stored as null too, so each name is tried only once and later calls
// get null straight away.
std::shared_ptr<const GlShaderProgram> GlBackend::kernelProgram(std::string_view name) {
  if (auto it = kernels_.find(name); it != kernels_.end()) return it->second;
  std::shared_ptr<const GlShaderProgram> program;
  if (const std::string* source = shaders_.kernel(name)) {
    const std::array<GlShaderStage, 1> stages = {GlShaderStage{GL_COMPUTE_SHADER, *source}};
    if (auto built = GlShaderProgram::build(name, stages)) program = std::make_shared<GlShaderProgram>(std::move(*built));
  } else {
    log::warn("warning: no compute kernel '{}' is registered; callers fall back to the CPU", name);
  }
  kernels_.emplace(std::string(name), program);
  return program;
}

std::unique_ptr<ComputeKernel> GlBackend::createKernel(std::string_view name) {
  std::shared_ptr<const GlShaderProgram> program = kernelProgram(name);
  if (!program) return std::make_unique<UnavailableKernel>(std::string(name));
  return std::make_unique<GlComputeKernel>(std::string(name), std::move(program), buffers_);
}

TextureImage GlBackend::readPixels() const {
  TextureImage image{surface_.width, surface_.height, {}};
  if (surface_.width <= 0 || surface_.height <= 0) return image;
  const std::size_t row = static_cast<std::size_t>(surface_.width) * 4;
  std::vector<std::uint8_t> bottomUp(row * surface_.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface_.framebuffer);
  // The window's default framebuffer is read from its back buffer; an offscreen one has its colour
  // in attachment 0.
  glReadBuffer(surface_.framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, surface_.width, surface_.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  // GL rows start at the bottom: with height 3, output row 0 is copied from row 2.
  for (int y = 0; y < surface_.height; ++y)
    std::memcpy(image.rgba.data() + row * y, bottomUp.data() + row * (surface_.height - 1 - y), row);
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool GlBackend::saveScreenshot(const std::filesystem::path& file) const {
  const TextureImage image = readPixels();
  // A failure to make the folder is not reported here; the PNG write then fails and logs it.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  if (image.rgba.empty() ||
      !stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    log::error("error: the screenshot could not be written to {}", file.string());
    return false;
  }
  log::info("Screenshot saved: {}", file.string());
  return true;
}

}  // namespace sc
