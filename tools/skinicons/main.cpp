// skinicons [ASSETS]: renders a portrait of every skin of ASSETS/config/Skins.json (default: the
// repository's assets) offscreen and writes it where the skin's Icon names it, ASSETS/<Icon>.png.
// The figure stands before a plain light backdrop, seen from the front at chest height.

#include "app/GameRenderer.h"
#include "data/SkinsDataScriptableObject.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gl/OffscreenGlContext.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AssetDatabase.h"

#include <filesystem>
#include <string>

namespace {

// Used for the drawing surface as well as the screen size given to each world; the two must agree.
constexpr int kSide = 256;

// Fills an empty world with a camera, a light and the figure. The camera stands 2.3 units from the
// origin, where a 30 degree view takes in about 2 x 2.3 x tan 15 = 1.23 units, so only part of a
// taller figure fits the square.
void portrait(sc::World& world, const sc::art::FishermanLook& look) {
  sc::GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.transform().setPosition({0.0f, 2.0f, 2.3f});
  cameraObject.transform().setRotation(sc::rotationFromEuler({5.0f, 180.0f, 0.0f}));
  sc::Camera& camera = cameraObject.addComponent<sc::Camera>();
  camera.setFieldOfView(30.0f);
  camera.setBackgroundColor({0.86f, 0.93f, 0.98f});
  sc::GameObject& sun = world.createObject("Light");
  // A yaw of 160 is 20 degrees off the camera's 180, so the light falls on the side being viewed,
  // slightly from one side.
  sun.transform().setRotation(sc::rotationFromEuler({35.0f, 160.0f, 0.0f}));
  sun.addComponent<sc::Light>().setIntensity(1.25f);
  world.system<sc::RenderSystem>().settings().ambientColor = {0.55f, 0.55f, 0.58f};
  sc::GameObject& figure = sc::art::buildFisherman(world, nullptr, look);
  figure.transform().setRotation(sc::rotationFromEuler({0.0f, 15.0f, 0.0f}));
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path assetsRoot = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
  sc::AssetDatabase assets;
  assets.load(assetsRoot);
  const Brindle::Data::SkinsDataScriptableObject skins = Brindle::Data::SkinsDataScriptableObject::Load(assets);
  std::string whyNot;
  // One context serves all the portraits. It is created before the loop and outlives each world
  // that draws to its surface.
  auto context = sc::OffscreenGlContext::create(kSide, kSide, &whyNot);
  if (!context) {
    sc::log::error("error: no OpenGL 4.3 context for the icons: {}", whyNot);
    return 1;
  }
  for (const Brindle::Data::SkinData& skin : skins.SkinDatas()) {
    // A new world for each skin, so that no figure, camera or light from the previous portrait
    // remains in the picture.
    sc::World world;
    world.input().setScreenSize({kSide, kSide});
    sc::GlBackend& gl = sc::GameRenderer::install(world, context->surface(), false);
    portrait(world, skin.Look);
    // Three steps advance the scene by 0.05 seconds before the picture is taken.
    for (int i = 0; i < 3; ++i) world.step(1.0f / 60.0f);
    // Icon is a path relative to the assets without its extension: "icons/a" would give
    // icons/a.png below the assets folder.
    const std::filesystem::path output = assetsRoot / (skin.Icon + ".png");
    std::filesystem::create_directories(output.parent_path());
    // A failed write ends the run; portraits saved before it are kept.
    if (!gl.saveScreenshot(output.string())) {
      sc::log::error("error: could not write {}", output.string());
      return 1;
    }
    sc::log::info("wrote {}", output.string());
  }
  return 0;
}
