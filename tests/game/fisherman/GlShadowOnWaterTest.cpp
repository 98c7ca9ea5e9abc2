// The fisherman's shadow, drawn on a real OpenGL context (skipped where none can be made): the
// moving, see-through water surface takes no shadow, where a shadow smears into a smoky blot.

#include "engine/art/ArtPrefabs.h"
#include "engine/math/Rotation.h"
#include "engine/render/Light.h"
#include "tests/engine/gl/GlSceneFixture.h"

#include <cstdlib>

namespace {

using sc::gl_test::pixelAt;
using sc::gl_test::pixelOf;

class GlShadowOnWaterTest : public sc::gl_test::GlSceneTest {
 protected:
  void SetUp() override {
    openSurface(270, 480);
    if (!context) return;
    const sc::Vec3 eye{0.0f, 14.0f, -9.0f};
    view = &camera(eye, eye + sc::rotationFromEuler({50.0f, 0.0f, 0.0f}) * sc::kForward, {0.1f, 0.1f, 0.15f});
    sc::Light& light = sun(sc::rotationFromEuler({50.0f, -90.0f, 0.0f}) * sc::kForward, 1.1f);
    light.setCastsShadows(true);
    light.setShadowStrength(1.0f);
    render().settings().setShadowsEnabled(true);
    sc::art::WaterSettings surface;
    surface.size = {40.0f, 40.0f};
    sc::art::buildWater(*world, nullptr, surface).transform().setPosition({0.0f, 0.0f, 15.0f});
  }

  sc::TextureImage still() {
    world->step(0.0f);
    return backend->readPixels();
  }

  sc::Camera* view = nullptr;
};

TEST_F(GlShadowOnWaterTest, ATallFigureOverTheWaterLeavesTheSurfaceAsItWas) {
  // A figure-sized post standing out of the water, the sun low to its right: its shadow lies to its left.
  const sc::Vec3 foot{0.0f, 0.0f, 6.0f};
  sc::MeshRenderer& post = box(foot + sc::Vec3(0.0f, 1.0f, 0.0f), {0.6f, 2.0f, 0.6f}, material(sc::Color::white()));
  const sc::Vec3 shadowAt = foot + sc::Vec3(-0.9f, 0.0f, 0.0f);
  const auto [x, y] = pixelOf(*view, shadowAt);
  const sc::TextureImage withFigure = still();
  post.gameObject().setActive(false);
  const sc::TextureImage without = still();
  int darkened = 0;
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) {
      const auto a = pixelAt(withFigure, x + dx, y + dy);
      const auto b = pixelAt(without, x + dx, y + dy);
      darkened += std::max(0, (b.r + b.g + b.b) - (a.r + a.g + a.b));
    }
  EXPECT_LT(darkened, 13 * 13 * 6) << "the water shows a shadow";
}

}  // namespace
