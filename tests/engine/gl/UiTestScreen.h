#pragma once
// A world drawn by the GPU backend into an offscreen picture, with the interface as its overlay,
// and helpers to build elements and read back what was drawn. Skips when no GL 4.3 context can
// be made (no display and no offscreen driver).

#include "engine/core/World.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/gl/UiRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

namespace sc::testing {

struct Rgb {
  friend bool operator==(const Rgb&, const Rgb&) = default;
  int r = 0, g = 0, b = 0;
  friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

inline bool near(const Rgb& a, const Rgb& b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline const FontLibrary& systemFonts() {
  static const FontLibrary fonts;
  return fonts;
}

class UiTestScreen : public ::testing::Test {
 protected:
  // A 9:16 picture, so by default the whole surface is the game's picture.
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  void SetUp() override {
    std::string whyNot;
    context_ = OffscreenGlContext::create(kWidth, kHeight, &whyNot);
    if (!context_) GTEST_SKIP() << "no OpenGL 4.3 context here: " << whyNot;
    world.input().setScreenSize({kWidth, kHeight});
    auto made = std::make_unique<GlBackend>(world, context_->surface());
    backend = made.get();
    world.system<RenderSystem>().setBackend(std::move(made));
    renderer = std::make_shared<UiRenderer>(backend->textures(), systemFonts());
    backend->setOverlay(UiRenderer::overlayFor(world, renderer));
  }

  void TearDown() override {
    if (!context_) return;
    world.system<RenderSystem>().setBackend(nullptr);
    renderer.reset();
    context_.reset();
  }

  // A canvas whose units are screen pixels.
  Canvas& makeCanvas(int sortOrder = 0) {
    Canvas& canvas = world.createObject("Canvas").addComponent<Canvas>();
    canvas.setScaleMode(CanvasScaleMode::ConstantPixelSize);
    canvas.setSortOrder(sortOrder);
    return canvas;
  }

  // An element placed by its lower-left corner inside its parent, in the parent's units.
  static RectTransform& makeElement(RectTransform& parent, std::string name, Rect area) {
    RectTransform& rect = parent.addChild(std::move(name));
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setSizeDelta({area.width, area.height});
    rect.setAnchoredPosition({area.x, area.y});
    return rect;
  }

  static Image& makePanel(RectTransform& parent, Rect area, Color color) {
    Image& image = makeElement(parent, "Panel", area).gameObject().addComponent<Image>();
    image.setColor(color);
    return image;
  }

  // Steps one frame, which draws it, and keeps the picture.
  void frame() {
    world.step(1.0f / 60.0f);
    picture_ = backend->readPixels();
  }

  // A pixel of the last frame; x and y from the surface's lower-left corner.
  Rgb pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return {-1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(picture_.height - 1 - y) * picture_.width + x) * 4;
    return {picture_.rgba[at], picture_.rgba[at + 1], picture_.rgba[at + 2]};
  }
  struct Probe {
    int x, y;
    Rgb expected;
  };
  void expectPixels(std::initializer_list<Probe> probes, int tolerance = 3) const {
    for (const Probe& probe : probes)
      EXPECT_TRUE(near(pixel(probe.x, probe.y), probe.expected, tolerance))
          << "at (" << probe.x << ", " << probe.y << "): " << pixel(probe.x, probe.y) << ", expected "
          << probe.expected;
  }
  int pictureWidth() const { return picture_.width; }
  int pictureHeight() const { return picture_.height; }

  bool resizeSurface(int width, int height) {
    if (!context_->resize(width, height)) return false;
    backend->setSurface(context_->surface());
    return true;
  }

  World world;
  GlBackend* backend = nullptr;
  std::shared_ptr<UiRenderer> renderer;

 private:
  std::unique_ptr<OffscreenGlContext> context_;
  TextureImage picture_;
};

}  // namespace sc::testing
