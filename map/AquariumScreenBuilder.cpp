/*
 * Assembles the aquarium screen from two kinds of object: interface elements under the screen's
 * canvas, and tanks standing in the world before a camera that draws only their layer.
 * buildAquariumScreen makes the frame of the screen at once, but no pages; it registers a page
 * template, and Aquarium::Setup creates pages from it as levels need them. Each page gets a
 * LevelAquarium, and the helpers store what they build in its fields, which is how the panel later
 * reaches its tank, star, lock and counter. Meshes and materials are made once and shared by all
 * pages.
 */
#include "map/AquariumScreenBuilder.h"

#include "core/Runtime.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/art/TankPieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnappingScrollView.h"
#include "engine/ui/Text.h"
#include "goals/CatchIconSprite.h"
#include "map/Aquarium.h"
#include "map/AquariumUIController.h"
#include "map/LevelAquarium.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/ScreenWidgets.h"

#include <memory>

namespace Brindle::Gameplay {

namespace {

using UI::Placement;

// Must equal the default of Aquarium::_levelAquariumTemplate, the name under which Setup asks the
// view for new pages.
constexpr std::string_view kPageTemplate = "LevelAquarium";
// Registered below and also handed to each panel, which knows the effect only by this name.
constexpr std::string_view kSparklesTemplate = "AquariumFishSparkles";
constexpr sc::Vec3 kTankSize = kAquariumTankSize;
constexpr float kFishRowHalfWidth = kAquariumFishRowHalfWidth;
// Narrower than the screen, so that the neighbouring tanks peek in at the sides.
// Tall enough below the tank for the star and the found-fish counter, which follow the tank's
// lower edge (taller screens draw the tank larger).
constexpr sc::Vec2 kPageSize{780.0f, 1400.0f};
constexpr sc::Color kBackdrop{0.04f, 0.15f, 0.29f, 1.0f};
constexpr sc::Color kSilhouette{0.04f, 0.06f, 0.10f, 1.0f};
constexpr sc::Color kCurrentFrame{1.0f, 0.82f, 0.42f, 1.0f};
constexpr sc::Color kClearGlass{0.62f, 0.90f, 1.0f, 1.0f};
constexpr sc::Color kMurkyGlass{0.16f, 0.20f, 0.30f, 1.0f};
constexpr sc::Color kStarShade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr sc::Vec2 kCounterSize{330.0f, 116.0f};
constexpr std::string_view kCounterIcon = "Icon_Clownfish";
// Room for the longer languages' go-fishing words at full size.
constexpr sc::Vec2 kGoFishingSize{740.0f, 200.0f};

// Materials and meshes every tank shares.
struct TankLook {
  // Shared pointers held by every tank: recolouring one of these materials would change all tanks
  // at once. A single tank changes its look by being given another material, which is why there
  // are two bodies and two glasses.
  std::shared_ptr<sc::Mesh> frame;
  std::shared_ptr<sc::Mesh> glass;
  std::shared_ptr<sc::Material> defaultBody;
  std::shared_ptr<sc::Material> currentBody;
  std::shared_ptr<sc::Material> unlockedGlass;
  std::shared_ptr<sc::Material> lockedGlass;
  std::shared_ptr<sc::Material> silhouette;
};

std::shared_ptr<sc::Material> tinted(sc::World& world, sc::art::ArtMaterial kind, sc::Color colour, std::string name) {
  // A copy of the library's material, so that the tint and name do not reach other users of the
  // original.
  auto material = std::make_shared<sc::Material>(*world.system<sc::art::ArtLibrary>().material(kind));
  material->setName(std::move(name));
  material->setColor("_BaseColor", colour);
  return material;
}

// Meshes are requested from the library by name, with a function to build them, but the materials
// are new copies on each call. The caller therefore runs this once and lets the pages share the
// result.
TankLook makeTankLook(sc::World& world) {
  using sc::art::ArtMaterial;
  sc::art::ArtLibrary& library = world.system<sc::art::ArtLibrary>();
  TankLook look;
  look.frame = library.mesh("Aquarium/Frame", [] { return sc::art::buildTankFrameMesh(kTankSize); });
  look.glass = library.mesh("Aquarium/Glass", [] { return sc::art::buildTankGlassMesh(kTankSize); });
  look.defaultBody = tinted(world, ArtMaterial::Opaque, sc::Color::white(), "Aquarium/Frame");
  look.currentBody = tinted(world, ArtMaterial::Opaque, kCurrentFrame, "Aquarium/CurrentFrame");
  look.unlockedGlass = tinted(world, ArtMaterial::Glass, kClearGlass, "Aquarium/Glass");
  look.lockedGlass = tinted(world, ArtMaterial::Glass, kMurkyGlass, "Aquarium/LockedGlass");
  look.silhouette = tinted(world, ArtMaterial::Opaque, kSilhouette, "Aquarium/Silhouette");
  return look;
}

sc::MeshRenderer& addMeshObject(sc::World& world, std::string name, sc::Transform& parent, std::shared_ptr<sc::Mesh> mesh,
                                std::shared_ptr<sc::Material> material) {
  sc::GameObject& object = world.createObject(std::move(name), &parent);
  auto& renderer = object.addComponent<sc::MeshRenderer>(std::move(mesh), std::move(material));
  // The frame and both glass bodies come through here, so no part of the tank's shell casts or
  // receives shadows.
  renderer.setCastsShadows(false);
  renderer.setReceivesShadows(false);
  return renderer;
}

// The tank of one page: a root the page places, a body standing on its floor, two glass bodies
// (clear and murky), the fish row and the confetti of an unlock.
void buildTank(sc::World& world, const TankLook& look, LevelAquarium& panel) {
  // Created without a parent, since the tank lives in the world and not in the page's rectangle.
  // Moving the page does not move it; panel._tank is the link between the two.
  sc::GameObject& root = world.createObject("LevelAquariumTank");
  // Shares the camera's x and height, so the tank starts out straight ahead of it at the panel's
  // distance.
  root.transform().setPosition({kAquariumCameraX, 0.0f, panel._tankDistance});
  sc::GameObject& body = world.createObject("Body", &root.transform());
  // Puts the root at the tank's middle while the body's origin lies on the floor. For a height of
  // 4 the body sits at -2, and heights inside it run from 0 at the floor to 4 at the top.
  body.transform().setLocalPosition({0.0f, -kTankSize.y * 0.5f, 0.0f});
  panel._aquariumRenderer = addMeshObject(world, "Frame", body.transform(), look.frame, look.defaultBody);
  panel._unlockedGlass = addMeshObject(world, "UnlockedGlass", body.transform(), look.glass, look.unlockedGlass);
  // Both glasses use the same mesh in the same place and are left on here; the panel holds a
  // reference to each so that it can choose.
  panel._lockedGlass = addMeshObject(world, "LockedGlass", body.transform(), look.glass, look.lockedGlass);
  sc::GameObject& fish = world.createObject("Fish", &body.transform());
  // The fish row begins at the left end, halfway up the body. With a half width of 2 its origin is
  // at x = -2.
  fish.transform().setLocalPosition({-kFishRowHalfWidth, kTankSize.y * 0.5f, 0.0f});
  panel._fishParent = fish.transform();
  sc::GameObject& confetti = sc::art::buildConfetti(world, &body.transform());
  // The confetti starts at the tank's upper edge, measured from the floor.
  confetti.transform().setLocalPosition({0.0f, kTankSize.y, 0.0f});
  panel._unlockAquariumParticles = confetti;
  panel._tank = root.transform();
  panel._currentLevelMaterial = look.currentBody;
  panel._defaultLevelMaterial = look.defaultBody;
  panel._lockedFishMat = look.silhouette;
  panel._fishUnlockParticlesTemplate = std::string(kSparklesTemplate);
  // Has to come after all the parts are attached, because the camera draws this layer only.
  // Objects put into the tank later need the layer set for themselves.
  LevelAquarium::SetLayerRecursively(root, LevelAquarium::kFishLayer);
}

// The star under the tank: a shaded outline, filled round in gold once the level is won.
void buildStar(LevelAquarium& panel, sc::RectTransform& page) {
  sc::RectTransform& frame = UI::addPlaced(page, "LevelCompletedEmpty", Placement{{0.5f, 0.0f}, {0.0f, 0.0f}, {190.0f, 190.0f}});
  // Pivoted on its middle so that it pops in place.
  frame.setPivot({0.5f, 0.5f});
  // Set again after the pivot, as the offset is now measured to the star's middle. At 190 units
  // high and centred on 240, the star spans 145 to 335 above the page's lower edge.
  frame.setAnchoredPosition({0.0f, 240.0f});
  UI::addKitImage(frame, "Star").setColor(kStarShade);
  // Stretched over the outline so that the gold star covers it exactly and follows it when it
  // scales.
  sc::RectTransform& fill = UI::addStretched(frame, "LevelCompletedCheckMark");
  sc::Image& check = UI::addKitImage(fill, "Star");
  check.setType(sc::ImageType::Filled);
  // Lets the gold sweep round the star as the fill amount grows; the amount itself is left alone
  // here.
  check.setFillMethod(sc::FillMethod::Radial360);
  panel._levelCompletedEmpty = frame.gameObject();
  panel._levelCompletedCheckMark = check;
}

// Under the star: how many of the level's kinds are found, after a fish.
void buildFoundFishCounter(LevelAquarium& panel, sc::RectTransform& page) {
  sc::RectTransform& pill = UI::addPlaced(page, "FoundFish", Placement{{0.5f, 0.0f}, {0.0f, 20.0f}, kCounterSize});
  // A radius of half the height, 58, gives the pill fully round ends. Neither the pill nor its
  // icon takes raycasts, so touches reach what lies behind them.
  UI::addRoundedPanel(pill, UI::Palette::kPanel, kCounterSize.y * 0.5f, 5.0f).setRaycastTarget(false);
  sc::RectTransform& icon = UI::addPlaced(pill, "Icon", Placement{{0.0f, 0.5f}, {26.0f, 0.0f}, {92.0f, 92.0f}});
  sc::Image& fish = icon.gameObject().addComponent<sc::Image>();
  fish.setSprite(UI::CatchIconSprite(std::string(kCounterIcon)));
  fish.setPreserveAspect(true);
  fish.setRaycastTarget(false);
  // The number gets 330 - 160 = 170 units of width; the rest of the pill is left to the icon and
  // the margins.
  sc::RectTransform& amount =
      UI::addPlaced(pill, "Count", Placement{{1.0f, 0.5f}, {-30.0f, 0.0f}, {kCounterSize.x - 160.0f, 90.0f}});
  sc::Text& count = UI::addLabel(amount, "Label", 64, sc::UiAlignment::Center);
  count.setColor(UI::Palette::kGold);
  panel._foundFishText = count;
  panel._foundFishPanel = pill;
}

sc::GameObject& buildPage(sc::World& world, sc::Transform* parent, const TankLook& look) {
  sc::RectTransform& page = sc::RectTransform::ensureOn(world.createObject(std::string(kPageTemplate), parent));
  page.setSizeDelta(kPageSize);
  // Added before the page's contents, because the helpers below write their results into it and
  // buildTank reads its tank distance.
  auto& panel = page.gameObject().addComponent<LevelAquarium>();

  sc::RectTransform& title = UI::addPlaced(page, "LevelNumber", Placement{{0.5f, 1.0f}, {0.0f, -240.0f}, {520.0f, 130.0f}});
  UI::addRoundedPanel(title, UI::Palette::kPanel, 65.0f, 6.0f);
  sc::Text& number = UI::addLabel(title, "Label", 72, sc::UiAlignment::Center);
  panel._levelNumberText = number;

  sc::RectTransform& lock = UI::addPlaced(page, "LevelLocked", Placement{{0.5f, 0.5f}, {0.0f, 0.0f}, {230.0f, 230.0f}});
  UI::addKitImage(lock, "Lock");
  panel._levelLocked = lock.gameObject();
  buildStar(panel, page);
  buildFoundFishCounter(panel, page);
  buildTank(world, look, panel);
  return page.gameObject();
}

void registerTemplates(sc::World& world) {
  // The check keeps a second call from registering the name twice, and from making another set of
  // materials.
  if (!world.templates().has(kPageTemplate)) {
    const TankLook look = makeTankLook(world);
    // The look is captured by value: the copied shared pointers keep the meshes and materials
    // alive as long as the template, and every page built from it uses the same ones.
    world.templates().add(std::string(kPageTemplate), [look](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      return buildPage(w, parent, look);
    });
  }
  if (!world.templates().has(kSparklesTemplate))
    world.templates().add(std::string(kSparklesTemplate), [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::GameObject& object = w.createObject(std::string(kSparklesTemplate), parent);
      object.addComponent<sc::ParticleEffect>(sc::art::sparkleSettings(UI::Palette::kGold));
      return object;
    });
}

sc::Camera& buildCamera(sc::World& world) {
  sc::GameObject& object = world.createObject("AquariumCamera");
  object.transform().setPosition({kAquariumCameraX, 0.0f, 0.0f});
  auto& camera = object.addComponent<sc::Camera>();
  // A panel's tank distance has to stay between these planes, or its tank is clipped away.
  camera.setClipPlanes(0.3f, 60.0f);
  // One bit per layer: a layer number of 5, for instance, would give a mask of 32. Everything
  // outside the fish layer stays out of this picture.
  camera.setCullingMask(1u << LevelAquarium::kFishLayer);
  camera.setClearMode(sc::CameraClear::SolidColor);
  camera.setBackgroundColor(kBackdrop);
  camera.setDepth(1.0f);
  return camera;
}

sc::SnappingScrollView& buildLevelsView(sc::RectTransform& screen) {
  sc::RectTransform& viewport = screen.addChild("AquariumLevels");
  // Both anchors share one height, so the view spans the full width as a band of fixed height
  // centred at 53 percent of the screen. On a width of 1080, a centred page of 780 leaves 150 on
  // each side for its neighbours.
  viewport.setAnchors({0.0f, 0.53f}, {1.0f, 0.53f});
  viewport.setSizeDelta({0.0f, kPageSize.y});
  auto& view = viewport.gameObject().addComponent<sc::SnappingScrollView>();
  sc::RectTransform& content = UI::addPlaced(viewport, "Content", Placement{{0.0f, 0.5f}, {0.0f, 0.0f}, kPageSize});
  // Pivoted on its left edge, so the row grows to the right as pages are added and the first page
  // keeps its place.
  content.setPivot({0.0f, 0.5f});
  content.gameObject().addComponent<sc::HorizontalLayoutGroup>();
  view.setContent(&content);
  // Has to stay below Aquarium::kSlideSettleSeconds, the pause that follows the slide to the next
  // level.
  view.setSnapSeconds(0.3f);
  return view;
}

sc::Button& buildGoFishingButton(sc::RectTransform& screen, UI::AquariumUIController& companion) {
  sc::RectTransform& group = UI::addPlaced(screen, "GoFishingGroup", Placement{{0.5f, 0.12f}, {0.0f, 0.0f}, kGoFishingSize});
  // The group wraps the button and goes to the companion, while Aquarium activates and scales the
  // button inside it. The two therefore act on separate objects.
  companion.playButtonCanvasGroup = group.gameObject().addComponent<sc::CanvasGroup>();
  sc::Button& button = UI::addKitButton(group, "AquariumNextButton", "ButtonGreen", Placement{{0.5f, 0.5f}, {0.0f, 0.0f}, kGoFishingSize}, 80);
  if (sc::Text* label = button.gameObject().transform().find("Label")->gameObject().getComponent<sc::Text>())
    label->setText(Kestrel::Distribution::Localization::GetTranslation(Kestrel::Distribution::LocKeys::GoFishing));
  return button;
}

}  // namespace

Aquarium& buildAquariumScreen(sc::World& world, sc::RectTransform& screens) {
  // Aquarium::OnCreate reads the button, canvas and camera, which are assigned only after the
  // component has been added. It must therefore not run before this scope ends.
  sc::ConstructionScope scope(world);
  registerTemplates(world);
  sc::RectTransform& root = UI::addStretched(screens, "AquariumScreen");
  // Sits on the root, not on the canvas that Hide deactivates, so the component's own object stays
  // active while the screen is closed.
  auto& aquarium = root.gameObject().addComponent<Aquarium>();
  auto& companion = root.gameObject().addComponent<UI::AquariumUIController>();
  sc::RectTransform& canvas = UI::addStretched(root, "AquariumCanvas");

  sc::RectTransform& heading = UI::addPlaced(canvas, "Heading", Placement{{0.5f, 0.86f}, {0.0f, 0.0f}, {900.0f, 140.0f}});
  UI::addLabel(heading, "Label", 96, sc::UiAlignment::Center)
      .setText(Kestrel::Distribution::Localization::GetTranslation(Kestrel::Distribution::LocKeys::FishCollection));
  aquarium._scrollSnap = buildLevelsView(canvas);
  aquarium._goFishingButton = buildGoFishingButton(canvas, companion);
  aquarium._canvas = canvas.gameObject();
  aquarium._aquariumCamera = buildCamera(world);
  aquarium._initialPlayerData = Data::InitialPlayerDataScriptableObject::Load(Runtime::assets());
  return aquarium;
}

}  // namespace Brindle::Gameplay
