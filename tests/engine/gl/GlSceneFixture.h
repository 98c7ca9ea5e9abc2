#pragma once
// A world drawn offscreen by the GL backend, for tests that look at the pixels it made. Tests
// skip, saying why, where no OpenGL 4.3 context can be had.

#include "engine/core/World.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sc::gl_test {

// The plain colour the scenes give their test surfaces.
inline constexpr Color kBlue{0.0f, 0.0f, 1.0f};

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

// The colour at column x, row y counted from the bottom (like screen points).
inline Rgb pixelAt(const TextureImage& image, int x, int yFromBottom) {
  const int row = image.height - 1 - yFromBottom;
  const std::size_t i = (static_cast<std::size_t>(row) * image.width + x) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

inline bool looksLike(const Rgb& a, const Rgb& b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline int brightness(const Rgb& c) { return c.r + c.g + c.b; }

// Groups of 4-connected pixels for which `inside` holds.
inline int countBlobs(const TextureImage& image, const std::function<bool(Rgb)>& inside) {
  const int w = image.width;
  const int h = image.height;
  std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
  int blobs = 0;
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (seen[y * w + x] || !inside(pixelAt(image, x, y))) continue;
      ++blobs;
      stack.assign(1, {x, y});
      seen[y * w + x] = 1;
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx]) continue;
          if (!inside(pixelAt(image, nx, ny))) continue;
          seen[ny * w + nx] = 1;
          stack.push_back({nx, ny});
        }
      }
    }
  return blobs;
}

// Where a world point lands in the picture, as a pixel.
inline std::pair<int, int> pixelOf(const Camera& c, Vec3 world) {
  const Vec3 screen = c.worldToScreenPoint(world);
  return {static_cast<int>(screen.x), static_cast<int>(screen.y)};
}

class GlSceneTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 90;
  static constexpr int kHeight = 160;

  void SetUp() override { openSurface(kWidth, kHeight); }

  // Starts over with a new world and context; the old world goes while its context is current.
  void openSurface(int width, int height) {
    world.reset();
    context.reset();
    std::string whyNot;
    context = OffscreenGlContext::create(width, height, &whyNot);
    if (!context) GTEST_SKIP() << "no OpenGL 4.3 context can be made here: " << whyNot;
    world = std::make_unique<World>();
    world->input().setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    auto gl = std::make_unique<GlBackend>(*world, context->surface());
    backend = gl.get();
    render().setBackend(std::move(gl));
  }

  void TearDown() override { world.reset(); }

  RenderSystem& render() { return world->system<RenderSystem>(); }

  TextureImage drawn() {
    world->step(1.0f / 60.0f);
    return backend->readPixels();
  }

  Camera& camera(Vec3 position, Vec3 target, Color background) {
    GameObject& object = world->createObject("Camera");
    object.transform().setPosition(position);
    object.transform().setRotation(lookRotation(target - position));
    Camera& c = object.addComponent<Camera>();
    c.setClearMode(CameraClear::SolidColor);
    c.setBackgroundColor(background);
    return c;
  }

  Light& sun(Vec3 direction, float intensity = 1.0f) {
    GameObject& object = world->createObject("Sun");
    const Vec3 up = std::abs(direction.y) > 0.99f ? kForward : kUp;
    object.transform().setRotation(lookRotation(direction, up));
    Light& light = object.addComponent<Light>();
    light.setIntensity(intensity);
    return light;
  }

  static std::shared_ptr<Material> material(Color color, std::string shader = "Standard") {
    auto m = std::make_shared<Material>(std::move(shader));
    m->setColor("_BaseColor", color);
    return m;
  }

  MeshRenderer& box(Vec3 position, Vec3 size, std::shared_ptr<Material> look) {
    GameObject& object = world->createObject("Box");
    object.transform().setPosition(position);
    return object.addComponent<MeshRenderer>(std::make_shared<Mesh>(Mesh::box(size)), std::move(look));
  }

  // The world goes first: its backend holds GL objects of the context.
  std::unique_ptr<OffscreenGlContext> context;
  std::unique_ptr<World> world;
  GlBackend* backend = nullptr;
};

}  // namespace sc::gl_test
