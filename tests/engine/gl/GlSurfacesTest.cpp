/*
 * Draws sprites, line strips, particles and posed meshes through the GL backend and compares
 * single pixels with the colours they must have. Each test sets up front(), adds its objects,
 * turns world points into pixels with pixelOf and reads those pixels from a drawn() frame; blue
 * background marks places where nothing was drawn. Pictures, particle looks and pose functions are
 * registered by name in systems of the world, so they are gone once a test reopens the surface and
 * must be registered again.
 */
#include "engine/core/Log.h"
#include "engine/gl/ParticleLooks.h"
#include "engine/gl/PoseLibrary.h"
#include "engine/gl/TextureLibrary.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/gl/GlSceneFixture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace sc::gl_test {
namespace {

// Top row red, green; bottom row blue, white.
TextureImage fourColours() {
  return {2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
}

class GlSurfacesTest : public GlSceneTest {
 protected:
  // Looks along +z at the origin; 2 units of the xy plane across.
  Camera& front() {
    Camera& view = camera({0, 0, -10}, {0, 0, 0}, kBlue);
    view.setOrthographic(true);
    // Half the view's height: the 90 by 160 surface then shows x from -1 to 1 and y from about
    // -1.78 to 1.78, at 45 pixels a unit.
    view.setOrthographicSize(16.0f / 9.0f);
    return view;
  }

  SpriteRenderer& sprite(std::string name, Vec3 position, Vec2 size) {
    GameObject& object = world->createObject("Sprite");
    object.transform().setPosition(position);
    SpriteRenderer& s = object.addComponent<SpriteRenderer>(std::move(name));
    s.setSize(size);
    return s;
  }

  TextureLibrary& textures() { return world->system<TextureLibrary>(); }
};

// The middles of the quadrants of a square picture of side `size`, upper left first.
std::vector<Rgb> quadrants(const TextureImage& image, const Camera& view, Vec3 center, float size) {
  std::vector<Rgb> seen;
  // A quarter of the side from the centre is the middle of a texel in a 2 by 2 picture: at size
  // 1.6 the texels are 0.8 wide and their middles lie 0.4 out.
  const float q = size / 4.0f;
  for (Vec3 middle : {Vec3(-q, q, 0), Vec3(q, q, 0), Vec3(-q, -q, 0), Vec3(q, -q, 0)}) {
    const auto [x, y] = pixelOf(view, center + middle);
    seen.push_back(pixelAt(image, x, y));
  }
  return seen;
}

TEST_F(GlSurfacesTest, SpritesShowRegisteredAndFilePicturesTheRightWayUp) {
  const std::filesystem::path folder = std::filesystem::path(SHOALCAST_BINARY_DIR) / "gl-test-textures";
  std::filesystem::create_directories(folder / "ui");
  const TextureImage picture = fourColours();
  // A row is 2 pixels of 4 bytes, hence the stride of 8. The sprite below names the file relative
  // to the folder and without its extension.
  ASSERT_TRUE(stbi_write_png((folder / "ui" / "tiles.png").string().c_str(), 2, 2, 4, picture.rgba.data(), 8));
  textures().setFolder(folder);
  ASSERT_TRUE(textures().add("Generated/Tiles", fourColours(), true));

  Camera& view = front();
  // With a side of 1.6 the two sprites cover y from 0.1 to 1.7 and from -1.7 to -0.1, so they fit
  // the view without overlapping.
  sprite("Generated/Tiles", {0, 0.9f, 0}, Vec2(1.6f));
  sprite("ui/tiles", {0, -0.9f, 0}, Vec2(1.6f));
  const TextureImage image = drawn();
  const std::vector<Rgb> expected = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  EXPECT_EQ(quadrants(image, view, {0, 0.9f, 0}, 1.6f), expected);
  // Smoothly sampled: pure only at the texel centres.
  const std::vector<Rgb> fromFile = quadrants(image, view, {0, -0.9f, 0}, 1.6f);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_PRED3(looksLike, fromFile[i], expected[i], 10) << i;
  std::filesystem::remove_all(folder);
}

TEST_F(GlSurfacesTest, AMissingPictureDrawsWhiteAndIsReportedOnce) {
  Camera& view = front();
  sprite("NoSuchPicture", {0, 0, 0}, Vec2(1.0f)).setColor(Color(1, 1, 0));
  log::Capture logged;
  // A second frame follows so that a report repeated on every frame would be counted twice. White
  // times the sprite's yellow leaves yellow.
  drawn();
  const TextureImage image = drawn();
  const auto [x, y] = pixelOf(view, {0, 0, 0});
  EXPECT_EQ(pixelAt(image, x, y), (Rgb{255, 255, 0}));
  EXPECT_EQ(logged.count("no texture 'NoSuchPicture'"), 1);
}

TEST_F(GlSurfacesTest, AReplacedPictureIsUploadedAgain) {
  Camera& view = front();
  textures().add("Swatch", {1, 1, {255, 0, 0, 255}});
  sprite("Swatch", {0, 0, 0}, Vec2(1.0f));
  const auto [x, y] = pixelOf(view, {0, 0, 0});
  EXPECT_EQ(pixelAt(drawn(), x, y), (Rgb{255, 0, 0}));
  // The name gets new pixels after a frame has already used the old ones, while the sprite itself
  // is not touched.
  textures().add("Swatch", {1, 1, {0, 255, 0, 255}});
  EXPECT_EQ(pixelAt(drawn(), x, y), (Rgb{0, 255, 0}));
}

// Turned edge-on to the camera, a flat sprite vanishes and a billboard does not.
TEST_F(GlSurfacesTest, BillboardsTurnToTheCamera) {
  for (bool facing : {false, true}) {
    SCOPED_TRACE(facing ? "billboard" : "flat");
    openSurface(kWidth, kHeight);
    Camera& view = front();
    SpriteRenderer& s = sprite("", {0, 0, 0}, Vec2(1.0f));
    s.setColor(Color(1, 0, 0));
    s.setFacesCamera(facing);
    s.transform().setRotation(rotationFromEuler(0, 90, 0));
    // This point is 9 pixels off the centre each way: inside the 1 unit square when it faces the
    // camera, but clear of the line at x = 0 to which the edge-on sprite shrinks.
    const auto [x, y] = pixelOf(view, {0.2f, 0.2f, 0});
    EXPECT_EQ(pixelAt(drawn(), x, y), facing ? (Rgb{255, 0, 0}) : (Rgb{0, 0, 255}));
  }
}

TEST_F(GlSurfacesTest, ALineStripIsARibbonAsWideAsItsWidth) {
  Camera& view = front();
  LineRenderer& line = world->createObject("Rope").addComponent<LineRenderer>();
  // The strip is 4 units long and runs past both sides of the view. At x = -0.95 it is 1.05 / 4 =
  // 0.26 along, so green has fallen from 255 to about 188, within 8 of the 191 expected.
  line.setPoints({{-2, 0, 0}, {0, 0.0f, 0}, {2, 0, 0}});
  line.setWidths(0.4f, 0.4f);
  line.setColors(Color(1, 1, 0), Color(1, 0, 0));
  const TextureImage image = drawn();
  const auto at = [&](Vec3 p) {
    const auto [x, y] = pixelOf(view, p);
    return pixelAt(image, x, y);
  };
  EXPECT_PRED3(looksLike, at({-0.95f, 0.15f, 0}), (Rgb{255, 191, 0}), 8) << "a quarter of the way along";
  EXPECT_EQ(at({-0.95f, 0.3f, 0}), (Rgb{0, 0, 255})) << "beyond half the width";
  EXPECT_PRED3(looksLike, at({0.95f, -0.15f, 0}), (Rgb{255, 64, 0}), 8);
}

// One large dot over the blue background: blended by alpha it covers blue, added it keeps it.
TEST_F(GlSurfacesTest, ParticlesBlendByAlphaOrAdd) {
  for (ParticleBlend blend : {ParticleBlend::Alpha, ParticleBlend::Additive}) {
    SCOPED_TRACE(blend == ParticleBlend::Alpha ? "alpha" : "additive");
    openSurface(kWidth, kHeight);
    Camera& view = front();
    world->system<ParticleLooks>().set("Splash", {"", blend});
    ParticleSettings settings;
    // One particle that stays where it starts, as wide as the view, with no later emission to
    // overlap it and change the blended colour.
    settings.burstCount = 1;
    settings.emissionRate = 0.0f;
    settings.startSpeed = 0.0f;
    settings.startSize = 2.0f;
    settings.startColor = Color(1, 0, 0);
    world->createObject("Splash").addComponent<ParticleEffect>(settings);
    const auto [x, y] = pixelOf(view, {0, 0, 0});
    const Rgb centre = pixelAt(drawn(), x, y);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.b, blend == ParticleBlend::Alpha ? 0 : 255);
  }
}

// The pose moves a copy of the vertices by the animator's "Offset"; the mesh itself stays put.
TEST_F(GlSurfacesTest, APoseFunctionMovesTheMeshByItsAnimator) {
  Camera& view = front();
  // The key matches the mesh name set below. The animator passed in sits on the parent of the
  // object that carries the renderer.
  world->system<PoseLibrary>().add("Swimmer", [](const Animator& animator, const Mesh&, std::vector<Vec3>& vertices,
                                                 std::vector<Vec3>&) {
    for (Vec3& v : vertices) v.x += animator.floatValue("Offset");
  });
  AnimatorController controller;
  controller.parameters = {{"Offset", AnimatorParameterKind::Float}};
  controller.layers.emplace_back().states = {{"Swim"}};
  GameObject& fish = world->createObject("Fish");
  Animator& animator = fish.addComponent<Animator>(controller);
  GameObject& body = world->createObject("Body", &fish.transform());
  auto mesh = std::make_shared<Mesh>(Mesh::box(Vec3(0.5f)));
  mesh->setName("Swimmer");
  body.addComponent<MeshRenderer>(mesh, material(Color(1, 0, 0), "Unlit"));

  const auto [restX, restY] = pixelOf(view, {0, 0, 0});
  // The box is 0.5 wide, so moved by 0.6 it covers x from 0.35 to 0.85. That leaves the origin
  // bare and puts this point at the box's middle.
  const auto [posedX, posedY] = pixelOf(view, {0.6f, 0, 0});
  animator.setFloat("Offset", 0.6f);
  const TextureImage image = drawn();
  EXPECT_EQ(pixelAt(image, restX, restY), (Rgb{0, 0, 255}));
  EXPECT_EQ(pixelAt(image, posedX, posedY), (Rgb{255, 0, 0}));
  EXPECT_FLOAT_EQ(mesh->bounds().center.x, 0.0f);

  animator.setEnabled(false);
  EXPECT_EQ(pixelAt(drawn(), restX, restY), (Rgb{255, 0, 0})) << "without a running animator the mesh is at rest";
}

}  // namespace
}  // namespace sc::gl_test
