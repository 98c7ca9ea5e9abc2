/*
 * Fills a world with a fixed scene: camera and sun, shore and water, a school of fish, a net in
 * the air and a text panel. buildShowcaseScene calls one helper per group, and the helpers share
 * nothing but the world and a common set of coordinates, with the shore near z -1 and the fish
 * around z 10. Placement of the fish draws on the world's random source, so the same seed and call
 * order are needed to get the same picture.
 */
#include "tools/showcase/ShowcaseScene.h"

#include "engine/art/ArtPrefabs.h"
#include "engine/art/FishBody.h"
#include "engine/art/Scenery.h"
#include "engine/core/World.h"
#include "engine/gl/UiRoundedPanel.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace showcase {

using namespace sc;

namespace {

void addCameraAndLight(World& world) {
  GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  Camera& camera = cameraObject.addComponent<Camera>();
  camera.setFieldOfView(50.0f);
  camera.setClipPlanes(0.3f, 200.0f);
  camera.setBackgroundColor({0.55f, 0.78f, 0.93f});
  cameraObject.transform().setPosition({0.0f, 9.0f, -9.0f});
  // From 9 up and 9 back, the view drops 9 over a run of 18, about 27 degrees, which takes in the
  // shore and the school together.
  cameraObject.transform().lookAt({0.0f, 0.0f, 9.0f});

  GameObject& sun = world.createObject("Sun");
  Light& light = sun.addComponent<Light>();
  light.setIntensity(1.1f);
  light.setCastsShadows(true);
  sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});

  RenderSettings& settings = world.system<RenderSystem>().settings();
  settings.ambientColor = {0.42f, 0.46f, 0.52f};
  settings.fogEnabled = true;
  // Matches the camera's background colour, so distant surfaces fade into the sky without a
  // visible edge.
  settings.fogColor = {0.55f, 0.78f, 0.93f};
  settings.fogDensity = 0.012f;
}

void addShoreAndWater(World& world) {
  GameObject& water = art::buildWater(world);
  water.transform().setPosition({0.0f, 0.0f, 20.0f});
  art::colourUnderWater(world, water);
  // The bed runs on from where the beach's slope ends under the water.
  art::buildSeaBed(world).transform().setPosition({0.0f, 0.0f, -1.0f + art::ShoreSettings{}.underwater});
  // Shoreline and fisherman both stand at z -1, and the sea bed's offset starts from the same -1,
  // so the three must be moved together.
  art::buildShoreline(world).transform().setPosition({0.0f, 0.0f, -1.0f});
  GameObject& fisherman = art::buildFisherman(world);
  fisherman.transform().setPosition({0.0f, 0.3f, -1.0f});
}

void addSchool(World& world) {
  const std::array<Color, 4> colours{Color{0.95f, 0.55f, 0.20f}, Color{0.30f, 0.65f, 0.95f},
                                     Color{0.95f, 0.85f, 0.25f}, Color{0.55f, 0.85f, 0.45f}};
  RandomSource& random = world.random();
  for (int i = 0; i < 18; ++i) {
    art::FishLook look;
    // One index picks both shape and colour, so fish of a shape share a colour. With 18 fish over
    // 4 looks, the first two looks get five fish and the others four.
    look.shape = art::kFishShapes[i % 4];
    look.colors = art::FishColors::fromMain(colours[static_cast<std::size_t>(i % 4)]);
    GameObject& fish = art::buildFish(world, nullptr, look);
    // The spot lies in a disc of radius 3.5 around x 1.5, z 10, so x runs from -2 to 5 and z from
    // 6.5 to 13.5. It is drawn before the heading; swapping the two draws would change the picture
    // for a given seed.
    const Vec2 spot = random.insideUnitCircle() * 3.5f;
    fish.transform().setPosition({spot.x + 1.5f, 0.05f, spot.y + 10.0f});
    fish.transform().setEulerAngles({0.0f, 20.0f + random.range(-25.0f, 25.0f), 0.0f});
    fish.transform().setLocalScale(Vec3(2.2f));
  }
}

void addNetInFlight(World& world) {
  GameObject& net = art::buildNet(world);
  // At z 6.5 the net hangs between the fisherman at z -1 and the middle of the school at z 10.
  net.transform().setPosition({0.8f, 3.2f, 6.5f});
  net.transform().setEulerAngles({-15.0f, 0.0f, 10.0f});
  GameObject& rope = art::buildRope(world);
  rope.transform().setPosition({0.0f, 0.0f, 0.0f});
}

GameObject& addPanel(World& world, Transform& parent) {
  GameObject& panel = world.createObject("Panel", &parent);
  RectTransform& rect = RectTransform::ensureOn(panel);
  // With a zero size delta the anchors alone set the size: 84% of the parent's width and 31% of
  // its height, near the top.
  rect.setAnchors({0.08f, 0.62f}, {0.92f, 0.93f});
  rect.setSizeDelta({0.0f, 0.0f});
  Image& image = panel.addComponent<Image>();
  image.setColor({0.10f, 0.22f, 0.36f, 0.86f});
  UiRoundedPanel& rounded = panel.addComponent<UiRoundedPanel>();
  rounded.setCornerRadius(48.0f);
  rounded.setBorderWidth(6.0f);
  rounded.setBorderColor({1.0f, 0.85f, 0.35f, 1.0f});
  return panel;
}

// Top and bottom are fractions of the panel's height measured from its lower edge, so top must be
// the larger.
void addLine(World& world, Transform& panel, const std::string& text, float top, float bottom) {
  GameObject& line = world.createObject("Line", &panel);
  RectTransform& rect = RectTransform::ensureOn(line);
  rect.setAnchors({0.06f, bottom}, {0.94f, top});
  rect.setSizeDelta({0.0f, 0.0f});
  Text& label = line.addComponent<Text>();
  label.setText(text);
  label.setFontSize(64);
  label.setAlignment(UiAlignment::Center);
  label.setColor(Color::white());
  // Needed for the colour tag in the first line of the panel.
  label.setRichText(true);
}

void addInterface(World& world) {
  GameObject& canvasObject = world.createObject("Canvas");
  canvasObject.addComponent<Canvas>();
  RectTransform::ensureOn(canvasObject);
  GameObject& panel = addPanel(world, canvasObject.transform());
  // The three bands, 0.95 to 0.68, 0.66 to 0.38 and 0.36 to 0.08, leave gaps of 0.02 so the lines
  // do not overlap.
  addLine(world, panel.transform(), "Level <color=#FFD34D>12</color> complete!", 0.95f, 0.68f);
  addLine(world, panel.transform(), "اكتمل المستوى ١٢", 0.66f, 0.38f);
  addLine(world, panel.transform(), "レベル12クリア！", 0.36f, 0.08f);
}

}  // namespace

void buildShowcaseScene(World& world) {
  // A named local lives until the function returns, so the scope spans all the helpers below; an
  // unnamed temporary would end at once.
  ConstructionScope scope(world);
  addCameraAndLight(world);
  addShoreAndWater(world);
  addSchool(world);
  addNetInFlight(world);
  addInterface(world);
}

}  // namespace showcase
