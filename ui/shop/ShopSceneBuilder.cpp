/*
 * Builds the shop scene in code: the lit room with its podium, the changing room logic, and the
 * canvas with header, card grid and popup layer. buildShopScene registers the skin-card template
 * and the skin visuals, makes the 3D objects, then the interface, and joins them by storing
 * references in the controllers. No card is placed here; ShopUIController gets the template's
 * name, the grid and the cell size. The returned parts give the caller the room, the interface and
 * the layers.
 */
#include "ui/shop/ShopSceneBuilder.h"

#include "engine/art/ArtLibrary.h"
#include "engine/art/Effects.h"
#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/shop/CharacterPodiumController.h"
#include "ui/shop/ChangingRoomController.h"
#include "ui/shop/ShopUIController.h"
#include "ui/shop/SkinButton.h"
#include "ui/skins/SkinVisuals.h"
#include "ui/widgets/ScreenWidgets.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Brindle::Shop {

namespace {

using UI::addKitButton;
using UI::addKitImage;
using UI::addLabel;
using UI::addPlaced;
using UI::addRoundedPanel;
using UI::addStretched;
namespace Palette = UI::Palette;
namespace LocKeys = Kestrel::Distribution::LocKeys;

constexpr const char* kSkinCard = "Shop/SkinButton";
// Card size, gap and column count feed both the grid's size in addCardGrid and the cell size given
// to ShopUIController, so a change made here reaches both.
constexpr sc::Vec2 kCardSize{240.0f, 330.0f};
constexpr float kCardGap = 16.0f;
constexpr int kColumns = 4;
constexpr sc::Color kRoomWall{0.94f, 0.80f, 0.62f, 1.0f};
constexpr sc::Color kPodium{0.30f, 0.55f, 0.80f, 1.0f};

void translate(sc::Text& text, std::string_view key) {
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(key);
}

// The button must have a Text on or below it, as the pointer is dereferenced directly.
sc::Text& labelOf(sc::Button& button) { return *button.gameObject().getComponentInChildren<sc::Text>(true); }

// ------------------------------------------------------------------ the room

void addCameraAndLight(sc::World& world) {
  sc::GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  // In front of the figure, which faces +z, low enough that he stands in the upper half.
  cameraObject.transform().setPosition({0.0f, 0.05f, 7.2f});
  // Half a turn, so the camera at z = 7.2 looks back towards the podium at the origin and the wall
  // at z = -3 behind it.
  cameraObject.transform().setRotation(sc::rotationFromEuler({0.0f, 180.0f, 0.0f}));
  sc::Camera& camera = cameraObject.addComponent<sc::Camera>();
  camera.setFieldOfView(40.0f);
  camera.setBackgroundColor(kRoomWall);

  sc::GameObject& sun = world.createObject("Light");
  sun.transform().setRotation(sc::rotationFromEuler({40.0f, 150.0f, 0.0f}));
  sc::Light& light = sun.addComponent<sc::Light>();
  light.setIntensity(1.2f);
  light.setCastsShadows(true);
  // These settings belong to the world's render system, not to the light, so they hold for the
  // whole scene.
  sc::RenderSettings& settings = world.system<sc::RenderSystem>().settings();
  settings.ambientColor = {0.55f, 0.52f, 0.50f};
  settings.fogEnabled = false;
}

// Meshes are asked of the ArtLibrary by key, so two different shapes must not share one. The
// factory captures shape by value, which keeps it valid even if it is run after this call.
std::shared_ptr<sc::Mesh> roomMesh(sc::World& world, const char* key, const std::function<void(sc::art::MeshBuilder&)>& shape) {
  return world.system<sc::art::ArtLibrary>().mesh(key, [shape] {
    sc::art::MeshBuilder b;
    shape(b);
    return b.build(std::string("ShopRoom"));
  });
}

void addMesh(sc::World& world, sc::GameObject& object, std::shared_ptr<sc::Mesh> mesh) {
  object.addComponent<sc::MeshRenderer>(std::move(mesh), world.system<sc::art::ArtLibrary>().material(sc::art::ArtMaterial::Opaque));
}

void addRoom(sc::World& world) {
  sc::GameObject& floor = world.createObject("ShopFloor");
  addMesh(world, floor, roomMesh(world, "Shop/Floor", [](sc::art::MeshBuilder& b) {
            b.addBox({14.0f, 0.2f, 10.0f}, sc::art::darker(kRoomWall, 0.25f), sc::art::place({0.0f, -0.35f, 0.0f}));
            b.addBox({14.0f, 10.0f, 0.2f}, kRoomWall, sc::art::place({0.0f, 4.5f, -3.0f}));
          }));
}

CharacterPodiumController& addPodium(sc::World& world) {
  sc::GameObject& podium = world.createObject("Podium");
  addMesh(world, podium, roomMesh(world, "Shop/Podium", [](sc::art::MeshBuilder& b) {
            b.addCylinder(1.0f, 0.95f, 0.25f, 24, kPodium, sc::art::place({0.0f, -0.25f, 0.0f}));
            b.addCylinder(0.9f, 0.9f, 0.02f, 24, sc::art::palette::kCoin, sc::art::place({0.0f, 0.0f, 0.0f}));
            // A mark on the rim, so that a turn shows.
            b.addBox({0.16f, 0.2f, 0.06f}, Palette::kGold, sc::art::place({0.0f, -0.13f, 0.97f}));
          }));
  podium.addComponent<sc::BoxCollider>(sc::Vec3(1.8f, 0.25f, 1.8f));
  sc::RigidBody& body = podium.addComponent<sc::RigidBody>();
  body.setUseGravity(false);
  body.setAngularDrag(1.5f);
  // Locking position and the X and Z rotations leaves turning about Y as the one motion. With no
  // gravity, the drag of 1.5 is what wears a spin down once the finger lifts.
  body.setConstraints(sc::RigidBody::kLockPosition | sc::RigidBody::kLockRotationX | sc::RigidBody::kLockRotationZ);
  CharacterPodiumController& controller = podium.addComponent<CharacterPodiumController>();
  controller._rigidbody = body;
  return controller;
}

// ------------------------------------------------------------------ the skin card

sc::RectTransform& addCardPart(sc::RectTransform& card, const char* name) {
  sc::RectTransform& part = addStretched(card, name);
  return part;
}

sc::Image& addCardIcon(sc::RectTransform& state, const char* name) {
  // The frame hangs 20 below the card's top and is 200 high, so it ends at 220. The text from
  // addCardText begins at 236, leaving 16 between them.
  sc::RectTransform& frame = addPlaced(state, name, {{0.5f, 1.0f}, {0.0f, -20.0f}, {200.0f, 200.0f}});
  frame.setPivot({0.5f, 1.0f});
  addRoundedPanel(frame, {1.0f, 1.0f, 1.0f, 0.9f}, 36.0f).setRaycastTarget(false);
  sc::RectTransform& picture = addStretched(frame, "Icon", 12.0f);
  sc::Image& icon = addKitImage(picture, "Star");
  icon.setRaycastTarget(false);
  return icon;
}

sc::Text& addCardText(sc::RectTransform& state, const char* name) {
  // Measured from the bottom: 24 up and 70 high, so it reaches 94 on the 330-high card.
  sc::RectTransform& area = addPlaced(state, name, {{0.5f, 0.0f}, {0.0f, 24.0f}, {220.0f, 70.0f}});
  area.setPivot({0.5f, 0.0f});
  sc::Text& text = UI::fitOnOneLine(addLabel(area, "Text", 38, sc::UiAlignment::Center));
  text.setRaycastTarget(false);
  return text;
}

void registerSkinCard(sc::World& world) {
  // The lambda captures nothing and builds from its arguments and this file's constants, so it can
  // run repeatedly after this function has returned.
  world.templates().add(kSkinCard, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    // The scope lives until the lambda returns, so it spans the adding of all components and the
    // setting of SkinButton's fields.
    sc::ConstructionScope scope(w);
    sc::GameObject& object = w.createObject("SkinCard", parent);
    sc::RectTransform& card = sc::RectTransform::ensureOn(object);
    // Anchor and pivot are both the top left corner, so a card's position is its offset from the
    // top left of its parent.
    card.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    card.setPivot({0.0f, 1.0f});
    card.setSizeDelta(kCardSize);
    SkinButton& button = object.addComponent<SkinButton>();
    addRoundedPanel(card, Palette::kPanel, 30.0f, 4.0f);
    button._button = object.addComponent<sc::Button>();

    // The normal and locked states fill the same card area, one over the other, and SkinButton
    // gets a reference to each.
    sc::RectTransform& normal = addCardPart(card, "NormalState");
    button.skinIconImage = addCardIcon(normal, "IconFrame");
    button.skinNameText = addCardText(normal, "Name");
    button.normalState = normal.gameObject();

    sc::RectTransform& locked = addCardPart(card, "LockedState");
    button.skinIconBlockedImage = addCardIcon(locked, "IconFrame");
    sc::RectTransform& lock = addPlaced(locked, "Lock", {{0.5f, 1.0f}, {0.0f, -80.0f}, {90.0f, 90.0f}});
    addKitImage(lock, "Lock").setRaycastTarget(false);
    button.unlockLevelText = addCardText(locked, "UnlockLevel");
    button.unlockLevelText->setColor(Palette::kGold);
    button.lockedState = locked.gameObject();

    sc::RectTransform& equipped = addPlaced(card, "Equipped", {{0.5f, 1.0f}, {0.0f, 14.0f}, {220.0f, 52.0f}});
    // The pivot in its middle lets the badge straddle the card's top edge: centred 14 above it and
    // 52 high, it reaches 12 down into the card.
    equipped.setPivot({0.5f, 0.5f});
    addRoundedPanel(equipped, {0.25f, 0.75f, 0.35f, 1.0f}, 26.0f, 3.0f, Palette::kText).setRaycastTarget(false);
    sc::Text& equippedText = UI::fitOnOneLine(addLabel(equipped, "Text", 30, sc::UiAlignment::Center, 8.0f));
    equippedText.setRaycastTarget(false);
    translate(equippedText, LocKeys::Equipped);
    button.equippedImage = equipped.gameObject();

    // Spans 14 to 104 from the bottom and so lies over the name's band of 24 to 94.
    sc::Button& getIt = addKitButton(card, "SkinGetIt", "ButtonGreen", {{0.5f, 0.0f}, {0.0f, 14.0f}, {224.0f, 90.0f}}, 36);
    getIt.gameObject().getComponent<sc::RectTransform>()->setPivot({0.5f, 0.0f});
    translate(UI::fitOnOneLine(labelOf(getIt)), LocKeys::GetIt);
    UI::addVideoMark(getIt);
    button._getItButton = getIt;
    return object;
  });
}

// ------------------------------------------------------------------ the interface

sc::RectTransform& addLayer(sc::RectTransform& parent, std::string name) {
  sc::RectTransform& layer = parent.addChild(std::move(name));
  // Anchors on the corners with a zero size delta make the layer follow its parent's size, so the
  // header, footer and popups stay within the safe area.
  layer.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layer.setSizeDelta({0.0f, 0.0f});
  return layer;
}

sc::Button& addHeader(sc::RectTransform& header) {
  sc::Button& back = addKitButton(header, "ShopBackButton", "ButtonRed", {{1.0f, 1.0f}, {-40.0f, -40.0f}, {260.0f, 110.0f}}, 50);
  translate(UI::fitOnOneLine(labelOf(back)), LocKeys::Back);
  sc::RectTransform& title = addPlaced(header, "ShopTitle", {{0.5f, 1.0f}, {0.0f, -40.0f}, {400.0f, 110.0f}});
  sc::Text& text = UI::fitOnOneLine(addLabel(title, "Text", 72, sc::UiAlignment::Center));
  text.setRaycastTarget(false);
  text.setColor(Palette::kCard);
  translate(text, LocKeys::Shop);
  return back;
}

sc::RectTransform& addCardGrid(sc::RectTransform& footer, int skinCount) {
  // Rounds up to whole rows: 9 skins in 4 columns give (9 + 3) / 4 = 3.
  const int rows = (skinCount + kColumns - 1) / kColumns;
  // One gap fewer than cards in each direction: 4 x 240 + 3 x 16 = 1008 wide, and for 3 rows 3 x
  // 346 - 16 = 1022 high. The panel adds 40 to the width and 80 to the height.
  const sc::Vec2 gridSize{kColumns * kCardSize.x + (kColumns - 1) * kCardGap,
                          static_cast<float>(rows) * (kCardSize.y + kCardGap) - kCardGap};
  sc::RectTransform& panel = addPlaced(footer, "SkinCards", {{0.5f, 0.0f}, {0.0f, 30.0f}, gridSize + sc::Vec2(40.0f, 80.0f)});
  panel.setPivot({0.5f, 0.0f});
  addRoundedPanel(panel, Palette::kCard, 40.0f, 6.0f);
  sc::RectTransform& grid = addPlaced(panel, "Grid", {{0.5f, 0.5f}, {0.0f, -10.0f}, gridSize});
  return grid;
}

}  // namespace

ShopSceneParts buildShopScene(sc::World& world, const Data::SkinsDataScriptableObject& skins) {
  if (!world.templates().has(kSkinCard)) registerSkinCard(world);
  UI::SkinVisuals::Register(world, skins);

  addCameraAndLight(world);
  addRoom(world);
  CharacterPodiumController& podium = addPodium(world);
  sc::GameObject& sparkles = world.createObject("EquipSkinParticles");
  sparkles.transform().setPosition({0.0f, 1.0f, 0.6f});
  sc::ParticleEffect& particles = sparkles.addComponent<sc::ParticleEffect>(sc::art::sparkleSettings(sc::art::palette::kCoin, 5));

  ChangingRoomController& room = world.createObject("ChangingRoomController").addComponent<ChangingRoomController>();
  // The room holds the skin data by value. ListenSkinEquipped gives up without a podium, so that
  // reference is needed before the first skin can be put on.
  room.skinsData = skins;
  room._podiumController = podium;
  room.equipSkinParticles = particles;

  sc::GameObject& canvasObject = world.createObject("ShopCanvas");
  sc::Canvas& canvas = canvasObject.addComponent<sc::Canvas>();
  canvas.setMatchWidthOrHeight(0.0f);
  sc::RectTransform& safeArea = addLayer(canvas.rectTransform(), "SafeArea");
  safeArea.gameObject().addComponent<sc::SafeArea>();
  sc::RectTransform& header = addLayer(safeArea, "Header");
  sc::RectTransform& footer = addLayer(safeArea, "Footer");
  sc::RectTransform& popups = addLayer(safeArea, "Popups");
  sc::Button& back = addHeader(header);
  sc::RectTransform& grid = addCardGrid(footer, static_cast<int>(skins.SkinDatas().size()));

  ShopUIController& shop = canvasObject.addComponent<ShopUIController>();
  shop.skinButtonPrefab = kSkinCard;
  shop.skinButtonsHolder = grid;
  shop.skinsData = skins;
  shop.backButton = back;
  shop.columns = kColumns;
  // The step from one card to the next, 256 by 346, which must match the spacing addCardGrid
  // reckons with.
  shop.cellSize = kCardSize + sc::Vec2(kCardGap);

  ShopSceneParts parts;
  parts.changingRoom = room;
  parts.interface = shop;
  parts.popups = popups;
  for (sc::RectTransform* layer : {&header, &footer, &popups}) parts.layers.emplace_back(*layer);
  return parts;
}

}  // namespace Brindle::Shop
