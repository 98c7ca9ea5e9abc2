/*
 * Draws small scenes through the OpenGL backend and compares single pixels of the picture with
 * colours that can be worked out by hand. A typical test places a camera and boxes, asks where a
 * world point lands in the picture, draws, and reads that pixel. The shadow map's light matrix and
 * the letterbox rectangle are checked as plain arithmetic, without drawing. The last test draws
 * into a landscape surface to see the bars beside the picture.
 */
#include "engine/core/Log.h"
#include "engine/gl/GlShadowMap.h"
#include "engine/gl/Letterbox.h"
#include "engine/gl/TextureLibrary.h"
#include "tests/engine/gl/GlSceneFixture.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace sc::gl_test {
namespace {

class GlBackendTest : public GlSceneTest {};

// A box facing the camera, lit head-on: ambient plus the light's full intensity, times its colour.
TEST_F(GlBackendTest, ReferenceSceneShowsTheLitBoxOnTheBackground) {
  render().settings().ambientColor = Color(0.1f, 0.1f, 0.1f);
  Camera& view = camera({0, 0, -5}, {0, 0, 0}, kBlue);
  sun(kForward, 0.5f);
  box({0, 0, 0}, Vec3(2.0f), material(Color(1.0f, 0.5f, 0.0f)));

  const TextureImage image = drawn();
  const auto [cx, cy] = pixelOf(view, {0, 0, -1});
  // Ambient 0.1 plus light 0.5 gives 0.6, so red is 0.6 * 255 = 153 and green, at half strength,
  // is 76.5, rounded to 77.
  EXPECT_PRED3(looksLike, pixelAt(image, cx, cy), (Rgb{153, 77, 0}), 3);
  EXPECT_EQ(pixelAt(image, 2, 2), (Rgb{0, 0, 255}));
  EXPECT_EQ(pixelAt(image, kWidth - 3, kHeight - 3), (Rgb{0, 0, 255}));
}

TEST_F(GlBackendTest, FacesTurnedFromTheLightGetOnlyTheAmbientLight) {
  render().settings().ambientColor = Color(0.2f, 0.2f, 0.2f);
  Camera& view = camera({0, 0, -5}, {0, 0, 0}, kBlue);
  // The light now travels towards the camera and strikes the far side, which leaves the near face
  // 0.2 * 255 = 51.
  sun(-kForward);
  box({0, 0, 0}, Vec3(2.0f), material(Color::white()));
  const TextureImage image = drawn();
  const auto [cx, cy] = pixelOf(view, {0, 0, -1});
  EXPECT_PRED3(looksLike, pixelAt(image, cx, cy), (Rgb{51, 51, 51}), 2);
}

TEST_F(GlBackendTest, ShadowDistanceSwitchesTheShadowUnderABox) {
  render().settings().ambientColor = Color(0.2f, 0.2f, 0.2f);
  Camera& view = camera({0, 6, -6}, {0, 0, 0}, kBlue);
  sun({0.0f, -1.0f, 0.0f});
  GameObject& ground = world->createObject("Ground");
  ground.addComponent<MeshRenderer>(std::make_shared<Mesh>(Mesh::grid(Vec2(20.0f), 1, 1)), material(Color::white()));
  // The box hangs between heights 1 and 2, so the slanting view from the camera reaches the ground
  // at the origin beneath it. The light falls straight down, which puts that same point in shadow
  // and leaves the one at x 2.5 lit.
  box({0, 1.5f, 0}, Vec3(1.0f), material(Color(1, 0, 0)));
  const auto [ux, uy] = pixelOf(view, {0, 0, 0});
  const auto [ox, oy] = pixelOf(view, {2.5f, 0, 0});

  render().settings().setShadowsEnabled(true);
  const TextureImage shadowed = drawn();
  render().settings().setShadowsEnabled(false);
  const TextureImage plain = drawn();

  EXPECT_PRED3(looksLike, pixelAt(shadowed, ux, uy), (Rgb{51, 51, 51}), 3);
  EXPECT_PRED3(looksLike, pixelAt(plain, ux, uy), (Rgb{255, 255, 255}), 3);
  EXPECT_EQ(pixelAt(shadowed, ox, oy), pixelAt(plain, ox, oy)) << "only the pixels under the box change";
}

TEST_F(GlBackendTest, FogFadesFarSurfacesToTheFogColour) {
  Camera& view = camera({0, 0, -5}, {0, 0, 0}, kBlue);
  // Its near face is at z 30, which is 35 units from the camera. A plain exp(-3.5) falloff would
  // still leave about 8 of 255 in red, so the near-pure green expected below needs a steeper one.
  box({0, 0, 40}, Vec3(20.0f), material(Color(1, 0, 0), "Unlit"));
  RenderSettings& settings = render().settings();
  settings.fogColor = Color(0.0f, 1.0f, 0.0f);
  settings.fogDensity = 0.1f;
  const auto [cx, cy] = pixelOf(view, {0, 0, 30});

  settings.fogEnabled = false;
  EXPECT_EQ(pixelAt(drawn(), cx, cy), (Rgb{255, 0, 0}));
  settings.fogEnabled = true;
  EXPECT_PRED3(looksLike, pixelAt(drawn(), cx, cy), (Rgb{0, 255, 0}), 2) << "35 units at density 0.1 is all fog";
}

// Seen from above: red tops just under, far under, above the surface and beyond the water's area.
TEST_F(GlBackendTest, WhatLiesUnderTheWaterTakesItsColourWithDepthInsideItsAreaOnly) {
  Camera& view = camera({0, 12, -1}, {0, 0, 0}, kBlue);
  UnderwaterSettings& water = render().settings().underwater;
  water.surfaceLevel = 0.0f;
  water.areaMin = {-4.0f, -2.0f};
  water.areaMax = {1.5f, 2.0f};
  water.color = Color(0.0f, 1.0f, 0.0f);
  water.density = 1.0f;
  const auto top = [&](float x, float depth) {
    // The centre sits half a unit below the top face, so the top lies exactly at the given depth;
    // a negative depth lifts it above the surface.
    box({x, -depth - 0.5f, 0}, Vec3(1.0f), material(Color(1, 0, 0), "Unlit"));
    return pixelOf(view, {x, -depth, 0});
  };
  const auto [shallowX, shallowY] = top(-3.0f, 0.1f);
  const auto [deepX, deepY] = top(-1.0f, 3.0f);
  const auto [dryX, dryY] = top(0.8f, -0.5f);
  const auto [beyondX, beyondY] = top(3.0f, 3.0f);

  water.enabled = false;
  const TextureImage plain = drawn();
  // Without water the four points must be pure red, which shows that each sample really hits a
  // box.
  for (const auto& [x, y] : {std::pair{shallowX, shallowY}, {deepX, deepY}, {dryX, dryY}, {beyondX, beyondY}})
    EXPECT_EQ(pixelAt(plain, x, y), (Rgb{255, 0, 0}));
  water.enabled = true;
  const TextureImage image = drawn();
  // Red fades as exp(-depth * density) and the water's colour fills the rest: at 0.1 that is 0.905
  // * 255 = 231 red and 24 green, at 3 it is 0.05 * 255 = 13 and 242.
  EXPECT_PRED3(looksLike, pixelAt(image, shallowX, shallowY), (Rgb{231, 24, 0}), 3) << "a tenth of a unit deep";
  EXPECT_PRED3(looksLike, pixelAt(image, deepX, deepY), (Rgb{13, 242, 0}), 3) << "three units deep";
  EXPECT_EQ(pixelAt(image, dryX, dryY), (Rgb{255, 0, 0})) << "above the surface";
  EXPECT_EQ(pixelAt(image, beyondX, beyondY), (Rgb{255, 0, 0})) << "outside the water's area";
}

// The near pane is made first, so drawing in creation order would put it underneath.
TEST_F(GlBackendTest, TransparentSurfacesBlendBackToFront) {
  Camera& view = camera({0, 0, -5}, {0, 0, 0}, Color(1, 0, 0));
  auto pane = [&](float z, Color color) {
    auto look = material(color, "Unlit");
    look->setTransparent(true);
    box({0, 0, z}, Vec3(3.0f, 3.0f, 0.01f), look);
  };
  pane(0.0f, Color(0, 0, 1, 0.5f));
  pane(1.0f, Color(0, 1, 0, 0.5f));
  const auto [cx, cy] = pixelOf(view, {0, 0, 0});
  // Over red, the far green pane gives (128, 128, 0) and the near blue one then (64, 64, 128).
  // Drawn in creation order the result would be (64, 128, 64).
  EXPECT_PRED3(looksLike, pixelAt(drawn(), cx, cy), (Rgb{64, 64, 128}), 2);
}

TEST_F(GlBackendTest, QueuesDrawInOrderWhateverTheDepth) {
  Camera& view = camera({0, 0, -5}, {0, 0, 0}, kBlue);
  auto overlay = material(Color(0, 1, 0), "Unlit");
  overlay->setRenderQueue(Material::kTransparentQueue + 100);
  overlay->setTransparent(true);
  box({0, 0, 3}, Vec3(1.0f), overlay);
  box({0, 0, 0}, Vec3(2.0f), material(Color(1, 0, 0), "Unlit"));
  const auto [cx, cy] = pixelOf(view, {0, 0, 0});
  // The green box is behind the red one, so the depth test hides it despite its later queue.
  EXPECT_EQ(pixelAt(drawn(), cx, cy), (Rgb{255, 0, 0}));
}

TEST_F(GlBackendTest, AChangedMeshIsSentAgain) {
  Camera& view = camera({0, 0, -5}, {0, 0, 0}, kBlue);
  MeshRenderer& shown = box({0, 0, 0}, Vec3(2.0f), material(Color::white(), "Unlit"));
  Mesh& mesh = *shown.mesh();
  const auto [cx, cy] = pixelOf(view, {0, 0, -1});
  mesh.setColors(std::vector<Color>(mesh.vertices().size(), Color(1, 0, 0)));
  EXPECT_EQ(pixelAt(drawn(), cx, cy), (Rgb{255, 0, 0}));
  // The colours change on the same mesh object after it has been drawn, so green appears only if
  // the backend notices the change and sends the data anew.
  mesh.setColors(std::vector<Color>(mesh.vertices().size(), Color(0, 1, 0)));
  EXPECT_EQ(pixelAt(drawn(), cx, cy), (Rgb{0, 255, 0}));
}

// Two cameras side by side in one picture, and the screenshot that keeps the top row on top.
TEST_F(GlBackendTest, CameraRectanglesAndTheScreenshotKeepTheirPlaces) {
  camera({0, 0, -5}, {0, 0, 0}, Color(0, 1, 0)).setViewport({0.0f, 0.0f, 1.0f, 0.5f});
  Camera& top = camera({0, 0, -5}, {0, 0, 0}, Color(1, 0, 0));
  // This camera's clear must stay inside its own half, or red would cover the green as well.
  top.setViewport({0.0f, 0.5f, 1.0f, 0.5f});
  top.setDepth(1.0f);
  const TextureImage image = drawn();
  EXPECT_EQ(pixelAt(image, 45, 10), (Rgb{0, 255, 0}));
  EXPECT_EQ(pixelAt(image, 45, 150), (Rgb{255, 0, 0}));

  const std::filesystem::path file = std::filesystem::path(SHOALCAST_BINARY_DIR) / "gl-test" /
                                     (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
  ASSERT_TRUE(backend->saveScreenshot(file));
  const std::optional<TextureImage> saved = TextureLibrary::load(file);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, kWidth);
  EXPECT_EQ(saved->height, kHeight);
  EXPECT_EQ(saved->rgba, image.rgba);
  std::filesystem::remove(file);
}

TEST_F(GlBackendTest, TheOverlayDrawsLastOverThePicture) {
  camera({0, 0, -5}, {0, 0, 0}, kBlue);
  PixelRect given;
  backend->setOverlay([&](const FrameDescription&, const PixelRect& picture) {
    given = picture;
    // Limits the clear to a corner and relies on the scissor test being on when the overlay is
    // called; without it the whole picture would turn yellow.
    glScissor(0, 0, 10, 10);
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  });
  const TextureImage image = drawn();
  EXPECT_EQ(given, (PixelRect{0, 0, kWidth, kHeight}));
  EXPECT_EQ(pixelAt(image, 5, 5), (Rgb{255, 255, 0}));
  EXPECT_EQ(pixelAt(image, 45, 80), (Rgb{0, 0, 255}));
}

// Everything the camera sees out to the shadow distance lies inside the light's view; what lies
// far beyond it does not, or the map would be spread over the whole far range.
TEST(GlShadowMapTest, TheLightsViewHoldsTheCameraViewOutToTheShadowDistance) {
  const Vec3 eye(0.0f, 10.0f, -10.0f);
  const Mat4 view = glm::lookAtLH(eye, Vec3(0.0f), kUp);
  // Half the 60 degree field of view: at depth 50 the view reaches 50 * 0.577 = 28.9 up and down
  // and 16.2 to each side.
  const float halfHeight = std::tan(glm::radians(30.0f));
  const float aspect = 9.0f / 16.0f;
  const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
  const Mat4 light =
      GlShadowMap::fit(projection * view, 0.3f, 1000.0f, 50.0f, glm::normalize(Vec3(0.3f, -1.0f, 0.2f)));
  const Mat4 toWorld = glm::inverse(view);
  const auto inLightView = [&](float depth, float x, float y) {
    // Undoes the perspective by hand: x and y of -1 or 1 pick an edge of the view at that depth,
    // and left-handed view space looks along +z.
    const Vec4 seen = toWorld * Vec4(x * depth * halfHeight * aspect, y * depth * halfHeight, depth, 1.0f);
    const Vec4 clip = light * seen;
    return std::abs(clip.x) <= 1.0f && std::abs(clip.y) <= 1.0f && std::abs(clip.z) <= 1.0f;
  };
  for (float depth : {0.3f, 25.0f, 50.0f})
    for (float x : {-1.0f, 1.0f})
      for (float y : {-1.0f, 1.0f}) EXPECT_TRUE(inLightView(depth, x, y)) << depth << " " << x << " " << y;
  EXPECT_FALSE(inLightView(300.0f, 0.0f, 0.0f));
}

TEST(LetterboxTest, FitsTheLargestNineBySixteenPictureInTheMiddle) {
  struct Case {
    int width, height;
    PixelRect picture;
  };
  // The height or the width sets the limit. At 1920x1080 the picture is 607.5 wide, rounded to
  // 608, and the left bar is (1920 - 608) / 2 = 656; at 1000x1000 it is 563 wide with a bar of
  // 218.5 cut to 218. A size of zero or less gives an empty rectangle.
  for (const Case& c : {Case{540, 960, {0, 0, 540, 960}}, Case{1920, 1080, {656, 0, 608, 1080}},
                        Case{540, 1200, {0, 120, 540, 960}}, Case{1000, 1000, {218, 0, 563, 1000}},
                        Case{1, 1, {0, 0, 1, 1}}, Case{0, 960, {}}, Case{540, -1, {}}})
    EXPECT_EQ(Letterbox::fit(c.width, c.height), c.picture) << c.width << "x" << c.height;
}

class GlLetterboxTest : public GlSceneTest {
 protected:
  // Opens a landscape surface: 90 * 9 / 16 rounds to 51 columns, and the left bar is 54.5 cut to
  // 54.
  void SetUp() override { openSurface(160, 90); }
};

TEST_F(GlLetterboxTest, BarsBesideAPortraitPictureInALandscapeWindowAreBlack) {
  const PixelRect picture = backend->picture();
  ASSERT_EQ(picture, (PixelRect{54, 0, 51, 90}));
  // What the window's runner tells the game: its screen is the picture.
  world->input().setScreenSize({51.0f, 90.0f});
  camera({0, 0, -5}, {0, 0, 0}, kBlue);
  const TextureImage image = drawn();
  // The picture covers columns 54 to 104, so 53 and 105 are the bar pixels right beside it.
  for (int x : {0, 20, 53, 105, 130, 159}) EXPECT_EQ(pixelAt(image, x, 45), (Rgb{0, 0, 0})) << "x " << x;
  for (int x : {54, 80, 104}) EXPECT_EQ(pixelAt(image, x, 45), (Rgb{0, 0, 255})) << "x " << x;
}

}  // namespace
}  // namespace sc::gl_test
