/*
 * Compares the picture made by the "Water" shader with that of a mesh animated on the processor,
 * pixel by pixel. SetUp places one camera, one sun and the wave settings that the surfaces share.
 * The surfaces stand in the same spot, so drawnAlone switches the others off before it draws a
 * frame.
 */
#include "engine/art/WaterSurface.h"
#include "tests/engine/gl/GlSceneFixture.h"

#include <gtest/gtest.h>

namespace sc::gl_test {
namespace {

class GlWaterTest : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    // A skip in the base SetUp returns from that call alone. Without a context there is no world,
    // and camera() would go through a null pointer.
    if (IsSkipped()) return;
    camera({0.0f, 5.0f, -7.0f}, {0.0f, 0.0f, 0.0f}, Color(0.0f, 0.0f, 0.0f));
    sun({0.3f, -1.0f, 0.5f});
    sea.size = {8.0f, 8.0f};
    sea.cells = 32;
    // Steep enough to shade and colour the surface clearly.
    sea.waves = {{{0.1f, -1.0f}, 0.3f, 3.0f, 1.6f}, {{0.8f, -0.6f}, 0.15f, 2.0f, 1.1f}};
  }

  TextureImage drawnAlone(MeshRenderer& shown) {
    // Passing true takes in inactive objects too, since an earlier call may have switched off the
    // one to show now.
    for (MeshRenderer* renderer : world->findObjectsOfType<MeshRenderer>(true))
      renderer->gameObject().setActive(renderer == &shown);
    return drawn();
  }

  MeshRenderer& surface(Mesh mesh, std::string shader) {
    auto look = material(Color::white(), std::move(shader));
    return world->createObject("Sea").addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), look);
  }

  static int differingPixels(const TextureImage& a, const TextureImage& b, int tolerance) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x)
        if (!looksLike(pixelAt(a, x, y), pixelAt(b, x, y), tolerance)) ++differing;
    return differing;
  }

  art::WaterSettings sea;
};

// The shader must show what animating the mesh on the processor would: the same heights,
// normals and crest colours at the same moment.
TEST_F(GlWaterTest, TheWaterShaderShowsTheSurfaceOfTheMoment) {
  constexpr float kMoment = 2.7f;
  MeshRenderer& still = surface(art::buildWaterSurface(sea), "Standard");
  Mesh moved = art::buildWaterSurface(sea);
  art::animateWater(moved, kMoment, sea);
  MeshRenderer& onProcessor = surface(std::move(moved), "Standard");
  MeshRenderer& byShader = surface(art::buildWaterSurface(sea), "Water");
  art::setWaveProperties(byShader.propertyBlock(), sea);
  art::setWaveMoment(byShader.propertyBlock(), kMoment);

  const TextureImage atStart = drawnAlone(still);
  const TextureImage expected = drawnAlone(onProcessor);
  const TextureImage shown = drawnAlone(byShader);
  // Guards the next check: more than 1440 of the 14400 pixels must change from the start, so a
  // shader that left the water still could not stay within the 72 allowed there.
  ASSERT_GT(differingPixels(atStart, expected, 8), kWidth * kHeight / 10) << "the waves move visibly";
  EXPECT_LE(differingPixels(shown, expected, 3), kWidth * kHeight / 200);
}

}  // namespace
}  // namespace sc::gl_test
