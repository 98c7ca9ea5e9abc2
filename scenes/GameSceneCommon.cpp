/*
 * Builds what the game variants have in common: camera, light, scenery, the fisherman, the
 * interface, the confetti and the controllers. The variant decides the water line, the kind of
 * fisherman and the extra parts added to the world and to the interface. Parts are created in the
 * order in which they need each other, and the GameController comes last, because it receives the
 * colours, the confetti and the interface made before it.
 */
#include "core/ColorSchemesScriptableObject.h"
#include "core/ColorsController.h"
#include "core/GameController.h"
#include "core/LightQualitySetup.h"
#include "core/LevelsScriptableObject.h"
#include "core/Runtime.h"
#include "core/SceneLoad.h"
#include "core/SeaBedAnimationHandler.h"
#include "core/ZoningController.h"
#include "data/RubbishMissionDataScriptableObject.h"
#include "data/SkinsDataScriptableObject.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/art/Scenery.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "fisherman/FishermanRig.h"
#include "fisherman/InputController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fisherman/PlayerController.h"
#include "fishtank/bonuses/TankBonusesBuilder.h"
#include "goals/TargetAmountControllerHUB.h"
#include "ui/widgets/MainHeaderHub.h"
#include "scenes/GameInterface.h"
#include "scenes/SceneBuilders.h"
#include "scenes/StandardCameraViews.h"
#include "ui/skins/SkinUnlockPopupController.h"
#include "ui/sound/AmbiantSound.h"
#include "variants/VariantParts.h"

namespace Brindle::Gameplay {

namespace {

// High above the fisherman, looking down over the water.
constexpr sc::Vec3 kCameraPosition{0.0f, 14.0f, -9.0f};
// Tilted 50 degrees down from 14 units up, the middle of the view meets height 0 about 14 / tan
// 50° = 11.7 units ahead, near z = 2.7.
constexpr sc::Vec3 kCameraAngles{50.0f, 0.0f, 0.0f};
// Used for both the camera's background and the fog, so distant scenery fades into the colour
// behind it and shows no edge.
constexpr sc::Color kSky{0.55f, 0.78f, 0.93f};

// With no steady emission, all 80 pieces come from the burst. It waits until something plays it,
// and since a piece lives 1.5 to 2.5 seconds, the confetti is still falling after the effect's one
// second has passed.
sc::ParticleSettings confettiBurst() {
  sc::ParticleSettings burst;
  burst.playOnAwake = false;
  burst.looping = false;
  burst.duration = 1.0f;
  burst.emissionRate = 0.0f;
  burst.burstCount = 80;
  burst.startSize = {0.1f, 0.25f};
  burst.startSpeed = {4.0f, 9.0f};
  burst.startLifetime = {1.5f, 2.5f};
  burst.spreadAngle = 35.0f;
  burst.gravityScale = 0.6f;
  return burst;
}

// Daylight, the beach the fisherman stands on and the sea bed: looks only, nothing collides.
void addScenery(sc::World& world, float waterLine) {
  sc::GameObject& sun = world.createObject("Sun");
  sun.addComponent<LightQualitySetup>();
  sun.transform().setRotation(sc::rotationFromEuler({50.0f, -30.0f, 0.0f}));
  sc::Light& light = sun.addComponent<sc::Light>();
  light.setIntensity(1.1f);
  light.setCastsShadows(true);

  sc::RenderSettings& settings = world.system<sc::RenderSystem>().settings();
  settings.ambientColor = {0.42f, 0.46f, 0.52f};
  settings.fogEnabled = true;
  settings.fogColor = kSky;
  settings.fogDensity = 0.012f;

  sc::art::buildShoreline(world).transform().setPosition({0.0f, 0.0f, waterLine});
  // The bed runs on from where the beach's slope ends under the water, at its own depth below the
  // surface, so that nothing but sea shows through the water.
  sc::GameObject& bed = sc::art::buildSeaBed(world);
  // The offset is taken from the default ShoreSettings rather than written here, so a change to
  // that depth moves the bed too.
  bed.transform().setPosition({0.0f, 0.0f, waterLine + sc::art::ShoreSettings{}.underwater});
  bed.addComponent<SeaBedAnimationHandler>();
}

// The fisherman wears the stored skin, and a skin claimed in the unlock popup at once.
void dressInSkins(PlayerController& fisherman, const Data::SkinsDataScriptableObject& skins) {
  // The visuals keep the order of the skin data, so an index into one list fits the other.
  for (const Data::SkinData& skin : skins.SkinDatas()) fisherman.skinVisuals.push_back(skin.Visual);
  // The number that comes with the event is not used; the fisherman is simply told to put on his
  // skin again.
  fisherman.listen(UI::SkinUnlockPopupController::OnSkinBought, [&fisherman](int) { fisherman.SetPlayerSkin(true); });
}

}  // namespace

void buildGameSceneCommon(sc::World& world, GameVariant variant) {
  const sc::AssetDatabase& assets = Runtime::assets();

  sc::GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition(kCameraPosition);
  cameraObject.transform().setRotation(sc::rotationFromEuler(kCameraAngles));
  sc::Camera& camera = cameraObject.addComponent<sc::Camera>();
  camera.setBackgroundColor(kSky);
  addScenery(world, Variants::waterLineOf(variant));

  world.createObject("SceneLoad").addComponent<SceneLoad>();
  world.createObject("AmbiantSound").addComponent<UI::AmbiantSound>();
  world.createObject("InputController").addComponent<InputController>();

  ColorsController& colors = world.createObject("ColorsController").addComponent<ColorsController>();
  colors._colorSchemes = ColorSchemesScriptableObject::Load(assets);

  world.createObject("ZoningController").addComponent<ZoningController>().m_Zonings =
      ZoningController::ReadZonings(assets);

  PlayerController& fisherman = FishermanRig::Build(world, assets, Variants::fishermanOf(variant));
  // One loaded list serves both the fisherman and the skin screens of the interface, so the two
  // agree on the skins and their order.
  const Data::SkinsDataScriptableObject skins = Data::SkinsDataScriptableObject::Load(assets);
  dressInSkins(fisherman, skins);
  // The search for the "Water" tag below finds only objects that already exist, so whatever
  // creates the water has to run before it. When none is found, the colouring is skipped.
  Variants::addWorldParts(variant, world, fisherman, camera);
  if (variant == GameVariant::Standard) addStandardCameraViews(world, camera, fisherman);
  // A school just under the surface reads clearly while the sea bed far below fades into blue.
  if (const sc::GameObject* water = world.findWithTag("Water")) sc::art::colourUnderWater(world, *water);
  const GameInterfaceParts interface = buildGameInterface(world, skins);
  const UI::MainHeaderHub* header = interface.header.get();
  // The header or its button may be absent; the variant then receives an empty Ref in its place.
  sc::Button* restart = header ? header->RestartButton() : nullptr;
  Variants::addInterfaceParts(variant, world,
                              {fisherman, interface.targets, interface.overlay, interface.upgradePanel,
                               restart ? sc::Ref<sc::Transform>(restart->transform()) : sc::Ref<sc::Transform>()});
  if (sc::RectTransform* overlay = interface.overlay.get()) Kestrel::FishTank::TankBonusesBuilder::Build(world, *overlay);

  sc::GameObject& confetti = world.createObject("Confetti");
  confetti.transform().setPosition({0.0f, 2.0f, 4.0f});
  // Turns the effect's forward axis straight up, so the pieces shoot upwards and fall back under
  // the reduced gravity.
  confetti.transform().setRotation(sc::rotationFromEuler({-90.0f, 0.0f, 0.0f}));
  sc::ParticleEffect& burst = confetti.addComponent<sc::ParticleEffect>(confettiBurst());

  GameController& controller = world.createObject("GameController").addComponent<GameController>();
  controller._levels = LevelsScriptableObject::Load(assets);
  controller.rubbishMissionData = Data::RubbishMissionDataScriptableObject::Load(assets);
  controller._colorController = colors;
  controller._confetti = {burst};
  // Closes the circle: the interface was built without a controller, and its restart buttons and
  // offers reach the level flow only from here on.
  connectGameInterface(interface, controller);
}

}  // namespace Brindle::Gameplay
