/*
 * Assembles the tank scene in code: the camera, light, backdrop and glass box in the world, then
 * one canvas whose layers carry the hotspots, header, fish strip, popup and touch feedback.
 * Buttons and popup pages are registered as templates under string keys, and the components built
 * here hold those keys instead of finished objects. The add functions create objects and fill the
 * components' fields, and buildFishTankScene runs them in order and returns references for its
 * caller. The tank comes before the interface because the capacity tag, petting and care pieces
 * need its manager.
 */
#include "fishtank/FishTankSceneBuilder.h"

#include "core/LayersUtility.h"
#include "core/LightQualitySetup.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/MeshBuilder.h"
#include "engine/art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SnappingScrollView.h"
#include "engine/ui/Text.h"
#include "fishtank/BoidManager.h"
#include "fishtank/DecorationButtonIcon.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FTPC_GridSelection.h"
#include "fishtank/FTPC_Upgrade.h"
#include "fishtank/FishButtonAnimation.h"
#include "fishtank/FishTank.h"
#include "fishtank/FishTankEditButton.h"
#include "fishtank/FishTankExitButton.h"
#include "fishtank/FishTankInputManager.h"
#include "fishtank/FishTankPopup.h"
#include "fishtank/FishTankTemplates.h"
#include "fishtank/HoldingFeedback.h"
#include "fishtank/InTankSafeArea.h"
#include "fishtank/InTankSelectionButton.h"
#include "fishtank/InTankSelectionController.h"
#include "fishtank/PettingSceneBuilder.h"
#include "fishtank/Spawner.h"
#include "fishtank/TankCareSceneBuilder.h"
#include "fishtank/TankFishSelector.h"
#include "fishtank/TankFishSelectorButton.h"
#include "fishtank/WaterColorApplier.h"
#include "fishtank/WaterColorCameraApplier.h"
#include "fishtank/WobbleFeedback.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/widgets/ScreenWidgets.h"
#include "ui/widgets/WorldLabel.h"

#include <memory>
#include <string>

namespace Kestrel::FishTank {

namespace {

using Brindle::UI::addKitButton;
using Brindle::UI::addKitImage;
using Brindle::UI::addLabel;
using Brindle::UI::addPlaced;
using Brindle::UI::addRoundedPanel;
using Brindle::UI::addStretched;
using Brindle::UI::Placement;
namespace Palette = Brindle::UI::Palette;
namespace LocKeys = Kestrel::Distribution::LocKeys;

// The same strings go to the selector, the grid page and the hotspot controller as their button
// prefabs, so a key must stay equal on both sides. This one also marks a world whose templates are
// already registered.
constexpr const char* kFishButton = "TankPopup/FishButton";
constexpr const char* kDecorationButton = "TankPopup/DecorationButton";
constexpr const char* kHotspot = "TankPopup/Hotspot";
// The backdrop, the camera's background and the fog all start from this one colour, so no edge
// shows where one gives way to another.
constexpr sc::Color kWater{0.16f, 0.52f, 0.72f, 1.0f};
constexpr sc::Color kGlass{0.78f, 0.93f, 1.0f, 0.10f};
constexpr float kFieldOfView = 60.0f;
// The height holds a square body of 156 and a footer of 60, which leaves 4 units between them.
constexpr sc::Vec2 kFishButtonSize{156.0f, 220.0f};
constexpr sc::Vec2 kOptionSize{380.0f, 430.0f};
constexpr float kStripSpacing = 24.0f;
// Used for the bar's own height and for the selector's m_FooterHeight, so that the two cannot
// drift apart. The strip of 220 centred in it leaves 30 above and below.
constexpr float kFooterHeight = 280.0f;

void translate(sc::Text& text, std::string_view key) {
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(key);
}

// Needs a button with a Text on it or below it: the search result is dereferenced without a test.
sc::Text& labelOf(sc::Button& button) { return *button.gameObject().getComponentInChildren<sc::Text>(true); }

// Both anchors sit at the centre, so the size delta is the real size. Pages that fill their parent
// pass a size of zero and then move the anchors to the corners, where a delta of zero means
// exactly the parent's size.
sc::RectTransform& templateRoot(sc::World& world, std::string name, sc::Transform* parent, sc::Vec2 size) {
  sc::GameObject& object = world.createObject(std::move(name), parent);
  sc::RectTransform& rect = sc::RectTransform::ensureOn(object);
  rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.setSizeDelta(size);
  return rect;
}

// ------------------------------------------------------------------ the glass box

std::shared_ptr<sc::Mesh> paneMesh(sc::World& world, const char* key, sc::Color color, float thickness) {
  // The colour is built into the mesh, so the key has to stand for colour and thickness together.
  // A new combination needs a new key, as the glass, the sand and the backdrop each have.
  return world.system<sc::art::ArtLibrary>().mesh(key, [color, thickness] {
    sc::art::MeshBuilder b;
    b.addBox({10.0f, thickness, 10.0f}, color);
    return b.build(std::string("TankPane"));
  });
}

// Each pane gets the collider, drawn or not. The visible glass is only 0.4 thick against the
// collider's 1, so changing the look does not change what the fish meet.
sc::GameObject& addPane(sc::World& world, sc::Transform& tank, const char* name, bool drawn) {
  sc::GameObject& pane = world.createObject(name, &tank);
  pane.setLayer(Brindle::Gameplay::LayersUtility::tankGlassLayerId);
  pane.addComponent<sc::BoxCollider>(sc::Vec3(10.0f, 1.0f, 10.0f));
  if (drawn) {
    auto& renderer = pane.addComponent<sc::MeshRenderer>(paneMesh(world, "TankPane/Glass", kGlass, 0.4f),
                                                         world.system<sc::art::ArtLibrary>().material(sc::art::ArtMaterial::Glass));
    // The scene's light casts shadows, and a top pane that cast one would darken the water below
    // it.
    renderer.setCastsShadows(false);
  }
  return pane;
}

// The floor's sand sits on the bottom pane, on the side the fish swim above.
void addSand(sc::World& world, sc::GameObject& bottom) {
  // As a child of the bottom pane, the sand follows wherever the tank puts that pane and however
  // it scales it.
  sc::GameObject& sand = world.createObject("Sand", &bottom.transform());
  // Half the slab's thickness of 6: a box built around its origin then spans 0 to 6 along the
  // pane's local y, lying on the pane instead of half sunk through it.
  sand.transform().setLocalPosition({0.0f, 3.0f, 0.0f});
  auto& renderer = sand.addComponent<sc::MeshRenderer>(paneMesh(world, "TankPane/Sand", sc::art::palette::kSand, 6.0f),
                                                       world.system<sc::art::ArtLibrary>().material(sc::art::ArtMaterial::Opaque));
  renderer.setCastsShadows(false);
}

// Closes the view behind the tank with one large pane. Its mesh is white so that the tint set on
// the renderer shows unchanged.
void addBackdrop(sc::World& world) {
  sc::GameObject& backdrop = world.createObject("WaterBackdrop");
  backdrop.transform().setPosition({0.0f, 0.0f, 60.0f});
  auto& renderer = backdrop.addComponent<sc::MeshRenderer>(
      paneMesh(world, "TankPane/Backdrop", sc::Color::white(), 0.1f),
      world.system<sc::art::ArtLibrary>().material(sc::art::ArtMaterial::Opaque));
  // The pane mesh lies flat, so a quarter turn about x stands it upright across the view.
  backdrop.transform().setRotation(sc::rotationFromEuler(-90.0f, 0.0f, 0.0f));
  // Ten units times 12 gives a pane 120 units wide and high. Seen from the origin at a distance of
  // 60, a 60 degree view spans 2 x 60 x tan 30, about 69 units, so the pane reaches well past it.
  backdrop.transform().setLocalScale({12.0f, 1.0f, 12.0f});
  // Set on this renderer's property block because the opaque material is shared with the sand,
  // which must not take the water's colour.
  renderer.propertyBlock().setColor("_BaseColor", kWater);
  renderer.setCastsShadows(false);
  backdrop.addComponent<WaterColorApplier>();
}

void addCameraAndLight(sc::World& world) {
  sc::GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  sc::Camera& camera = cameraObject.addComponent<sc::Camera>();
  camera.setFieldOfView(kFieldOfView);
  // The far plane has to stay beyond the backdrop, which stands at z = 60.
  camera.setClipPlanes(0.3f, 200.0f);
  camera.setBackgroundColor(kWater);
  cameraObject.addComponent<WaterColorCameraApplier>();

  sc::GameObject& sun = world.createObject("Light");
  sun.addComponent<Brindle::Gameplay::LightQualitySetup>();
  sun.transform().setRotation(sc::rotationFromEuler({60.0f, -20.0f, 0.0f}));
  sc::Light& light = sun.addComponent<sc::Light>();
  light.setIntensity(1.15f);
  light.setCastsShadows(true);

  sc::RenderSettings& settings = world.system<sc::RenderSystem>().settings();
  settings.ambientColor = {0.45f, 0.55f, 0.62f};
  settings.fogEnabled = true;
  // Distant things fade into the same colour as the backdrop instead of standing out against it.
  settings.fogColor = kWater;
  settings.fogDensity = 0.006f;
}

// Builds the root with its spawner, the target, and the tank under the root with its panes and
// slot names. The decorations are not made here: the tank only gets the names of their templates.
BoidManager& addTank(sc::World& world, const sc::AssetDatabase& assets) {
  sc::GameObject& root = world.createObject("BoidManager");
  sc::GameObject& target = world.createObject("BoidTarget");
  Spawner& spawner = root.addComponent<Spawner>();
  spawner.m_Target = target.transform();

  sc::GameObject& tankObject = world.createObject("FishTank", &root.transform());
  FishTank& tank = tankObject.addComponent<FishTank>();
  // The panes stand in the world where the tank fits them, not under its moving root.
  const char* names[] = {"LeftGlass", "RightGlass", "BotGlass", "TopGlass", "BackwardGlass", "ForwardGlass"};
  // One index serves the names, the tank's glass array and the comparisons with Backward and Bot,
  // so the names must stay in the order of FishTank's pane constants. Reordering one side alone
  // would put sand on a wall or draw the pane in front of the camera.
  for (int i = 0; i < 6; ++i) {
    // The pane next to the camera covers the whole view: it only stops fish.
    sc::GameObject& pane = addPane(world, root.transform(), names[i], i != FishTank::Backward);
    tank.m_FishTankGlass[static_cast<std::size_t>(i)] = pane;
    if (i == FishTank::Bot) addSand(world, pane);
  }
  // These are template names in the order of the slots file. The templates behind them must
  // already be registered, which is why buildFishTankScene does that before it calls this
  // function.
  tank.m_FishTankDecoration = FishTankTemplates::SlotTemplates(assets);
  // Added last, when the spawner's target, the panes and the slot names are in place, so that
  // whatever the manager starts finds them filled in.
  return root.addComponent<BoidManager>();
}

// ------------------------------------------------------------------ interface templates

void registerFishButton(sc::World& world) {
  world.templates().add(kFishButton, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    // Opened before the first object, because components are added first and get their fields line
    // by line afterwards. The whole build has to stay inside the scope, and the other templates
    // follow the same pattern.
    sc::ConstructionScope scope(w);
    sc::RectTransform& root = templateRoot(w, "TankFishButton", parent, kFishButtonSize);
    TankFishSelectorButton& button = root.gameObject().addComponent<TankFishSelectorButton>();
    sc::RectTransform& body = addPlaced(root, "Body", {{0.5f, 1.0f}, {0.0f, 0.0f}, {kFishButtonSize.x, kFishButtonSize.x}});
    // With the pivot on its top edge the square hangs from the top of the root, filling 156 of the
    // 220 units and leaving the rest to the footer.
    body.setPivot({0.5f, 1.0f});
    button.m_Outline = addRoundedPanel(body, TankFishSelectorButton::m_OutlineIdleColor, 28.0f, 6.0f);
    sc::RectTransform& icon = addPlaced(body, "Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, {124.0f, 124.0f}});
    button.m_FishIcon = addKitImage(icon, "Coin");
    // The pieces drawn over the body let touches through, so that a tap on the icon, the tick or
    // the question mark still reaches the body's button.
    button.m_FishIcon->setRaycastTarget(false);
    // The button sits on the square body and not on the root, so the footer is no part of the tap
    // area.
    button.m_Button = body.gameObject().addComponent<sc::Button>();
    body.gameObject().setName("TankFishButtonBody");
    sc::RectTransform& tick = addPlaced(body, "Tick", {{1.0f, 1.0f}, {-6.0f, -6.0f}, {52.0f, 52.0f}});
    // A corner radius of 26 is half the side of 52, which turns the square into a disc.
    button.m_TickImg = addRoundedPanel(tick, {0.25f, 0.75f, 0.35f, 1.0f}, 26.0f);
    button.m_TickImg->setRaycastTarget(false);
    sc::Text& check = addLabel(tick, "Check", 36, sc::UiAlignment::Center);
    check.setText("\u2713");
    check.setRaycastTarget(false);
    sc::RectTransform& mark = addPlaced(body, "QuestionMark", {{0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f}});
    button.m_QuestionMark = addLabel(mark, "Text", 84, sc::UiAlignment::Center);
    button.m_QuestionMark->setColor(Palette::kGold);
    button.m_QuestionMark->setRaycastTarget(false);
    // The footer is 20 wider than the button, 10 on each side. With a strip spacing of 24,
    // neighbouring footers still keep 4 units apart, so a wider footer needs more spacing too.
    sc::RectTransform& footer = addPlaced(root, "Footer", {{0.5f, 0.0f}, {0.0f, 0.0f}, {kFishButtonSize.x + 20.0f, 60.0f}});
    footer.setPivot({0.5f, 0.0f});
    button.m_FooterTransform = footer;
    button.m_FooterText = Brindle::UI::fitOnOneLine(addLabel(footer, "Text", 30, sc::UiAlignment::Center));
    button.m_FooterText->setRaycastTarget(false);
    return root.gameObject();
  });
}

void registerDecorationButton(sc::World& world) {
  world.templates().add(kDecorationButton, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::RectTransform& root = templateRoot(w, "DecorationOption", parent, kOptionSize);
    DecorationButtonIcon& option = root.gameObject().addComponent<DecorationButtonIcon>();
    option.m_Background = addRoundedPanel(root, Palette::kPanel, 30.0f);
    // The frame ends 16 + 260 = 276 below the top of the 430 high option. The label and buy button
    // reach up to 140 from the bottom, which leaves a gap of 14.
    sc::RectTransform& frame = addPlaced(root, "Outline", {{0.5f, 1.0f}, {0.0f, -16.0f}, {300.0f, 260.0f}});
    frame.setPivot({0.5f, 1.0f});
    option.m_Outline = addRoundedPanel(frame, DecorationButtonIcon::kIdleColor, 26.0f, 6.0f);
    option.m_IconButton = frame.gameObject().addComponent<sc::Button>();
    frame.gameObject().setName("DecorationChooseButton");
    sc::RectTransform& icon = addPlaced(frame, "Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, {210.0f, 210.0f}});
    option.m_Icon = addRoundedPanel(icon, sc::Color::white(), 40.0f);
    option.m_Icon->setRaycastTarget(false);
    option.m_IconGlyph = addLabel(icon, "Glyph", 130, sc::UiAlignment::Center);
    option.m_IconGlyph->setColor({1.0f, 1.0f, 1.0f, 0.9f});
    option.m_IconGlyph->setRaycastTarget(false);
    // The label and the buy button below take the same place, 30 above the bottom edge and 110
    // high, so only one of them can be read at a time.
    sc::RectTransform& labelArea = addPlaced(root, "Label", {{0.5f, 0.0f}, {0.0f, 30.0f}, {340.0f, 110.0f}});
    labelArea.setPivot({0.5f, 0.0f});
    option.m_Label = Brindle::UI::fitOnOneLine(addLabel(labelArea, "Text", 44, sc::UiAlignment::Center));
    option.m_Label->setColor(Palette::kGold);
    option.m_Label->setRaycastTarget(false);
    sc::Button& buy = addKitButton(root, "DecorationBuyButton", "ButtonWhite", {{0.5f, 0.0f}, {0.0f, 30.0f}, {320.0f, 110.0f}}, 48);
    buy.gameObject().getComponent<sc::RectTransform>()->setPivot({0.5f, 0.0f});
    option.m_BuyButton = buy;
    option.m_BuyBackground = buy.gameObject().getComponent<sc::Image>();
    option.m_BuyText = labelOf(buy);
    // Made under the buy button's own rectangle, so the coin moves, shows and hides with the
    // button.
    sc::RectTransform& coin = addPlaced(*buy.gameObject().getComponent<sc::RectTransform>(), "Coin", {{0.0f, 0.5f}, {18.0f, 0.0f}, {70.0f, 70.0f}});
    option.m_CurrencyIcon = addKitImage(coin, "Coin");
    option.m_CurrencyIcon->setRaycastTarget(false);
    Brindle::UI::addVideoMark(buy);
    // The mark is found again by its object name. If the button has no such child, m_VideoIcon
    // simply stays unset.
    if (sc::Transform* mark = buy.transform().find("VideoMark")) option.m_VideoIcon = mark->gameObject();
    return root.gameObject();
  });
}

void registerGridContent(sc::World& world) {
  // Slots of every kind but FishCare carry this key as their popup content, so it must be the
  // constant that registerSlots uses.
  world.templates().add(std::string(FishTankTemplates::kGridContent), [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::RectTransform& root = templateRoot(w, "GridSelection", parent, {0.0f, 0.0f});
    root.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto& grid = root.gameObject().addComponent<FTPC_GridSelection>();
    // The page's root is the grid itself: the option buttons are not built here but come from the
    // template named on the next line.
    grid.m_Grid = root;
    grid.m_ButtonPrefab = kDecorationButton;
    // A cell is 410 by 460, the option plus 30 each way. The popup's content area is 880 by 1070,
    // so two cells fit across (820) and two down (920).
    grid.m_CellSize = kOptionSize + sc::Vec2(30.0f, 30.0f);
    return root.gameObject();
  });
}

void registerUpgradeContent(sc::World& world) {
  // The page for the FishCare slot: one text for the state, one for the description, and a single
  // buy button in place of a grid.
  world.templates().add(std::string(FishTankTemplates::kUpgradeContent), [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::RectTransform& root = templateRoot(w, "CapacityPage", parent, {0.0f, 0.0f});
    root.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto& page = root.gameObject().addComponent<FTPC_Upgrade>();
    sc::RectTransform& info = addPlaced(root, "Info", {{0.5f, 1.0f}, {0.0f, -40.0f}, {760.0f, 220.0f}});
    info.setPivot({0.5f, 1.0f});
    page.m_InfoText = addLabel(info, "Text", 70, sc::UiAlignment::Center);
    page.m_InfoText->setColor(Palette::kGold);
    // In the popup's 1070 high content area the info text ends 260 below the top, this one spans
    // 365 to 665, and the buy button starts at 870, so the three stay clear of one another.
    sc::RectTransform& description = addPlaced(root, "Description", {{0.5f, 0.5f}, {0.0f, 20.0f}, {760.0f, 300.0f}});
    page.m_Description = addLabel(description, "Text", 46, sc::UiAlignment::Center);
    // The description may take several lines, unlike the one-line labels elsewhere, so its box is
    // 300 high.
    page.m_Description->setWraps(true);
    sc::Button& buy = addKitButton(root, "TankUpgradeBuyButton", "ButtonWhite", {{0.5f, 0.0f}, {0.0f, 60.0f}, {460.0f, 140.0f}}, 60);
    buy.gameObject().getComponent<sc::RectTransform>()->setPivot({0.5f, 0.0f});
    page.m_BuyButton = buy;
    page.m_BuyBackground = buy.gameObject().getComponent<sc::Image>();
    page.m_BuyText = labelOf(buy);
    sc::RectTransform& coin = addPlaced(*buy.gameObject().getComponent<sc::RectTransform>(), "Coin", {{0.0f, 0.5f}, {22.0f, 0.0f}, {84.0f, 84.0f}});
    addKitImage(coin, "Coin").setRaycastTarget(false);
    // The page keeps the coin's whole object, where a decoration option keeps only its image
    // component.
    page.m_CurrencyIcon = coin.gameObject();
    Brindle::UI::addVideoMark(buy);
    if (sc::Transform* mark = buy.transform().find("VideoMark")) page.m_VideoIcon = mark->gameObject();
    sc::RectTransform& arrow = addPlaced(*buy.gameObject().getComponent<sc::RectTransform>(), "Arrow", {{1.0f, 0.5f}, {-34.0f, 0.0f}, {60.0f, 80.0f}});
    sc::Text& glyph = addLabel(arrow, "Text", 60, sc::UiAlignment::Center);
    glyph.setText("\u25B2");
    glyph.setColor({0.25f, 0.9f, 0.4f, 1.0f});
    glyph.setRaycastTarget(false);
    page.m_Arrow = arrow.gameObject();
    return root.gameObject();
  });
}

void registerHotspot(sc::World& world) {
  world.templates().add(kHotspot, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::RectTransform& root = templateRoot(w, "TankHotspot", parent, {150.0f, 150.0f});
    // A radius of 75 on a side of 150 makes the hotspot round.
    addRoundedPanel(root, {1.0f, 1.0f, 1.0f, 0.85f}, 75.0f, 8.0f, Palette::kGold);
    sc::Text& plus = addLabel(root, "Plus", 96, sc::UiAlignment::Center);
    plus.setText("+");
    plus.setColor({0.1f, 0.35f, 0.55f, 1.0f});
    plus.setRaycastTarget(false);
    auto& hotspot = root.gameObject().addComponent<InTankSelectionButton>();
    hotspot.m_Button = root.gameObject().addComponent<sc::Button>();
    return root.gameObject();
  });
}

// ------------------------------------------------------------------ the interface

sc::RectTransform& addLayer(sc::RectTransform& parent, std::string name) {
  // A child stretched over its whole parent, with no size of its own. Layers under one parent are
  // drawn in the order they are added, so the order of the calls decides what covers what.
  sc::RectTransform& layer = parent.addChild(std::move(name));
  layer.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layer.setSizeDelta({0.0f, 0.0f});
  return layer;
}

void addHeader(sc::RectTransform& header) {
  sc::Button& exit = addKitButton(header, "TankExitButton", "ButtonRed", {{1.0f, 1.0f}, {-40.0f, -40.0f}, {260.0f, 110.0f}}, 50);
  // The word comes from the translation key, so no text is set here. The edit button below shows a
  // symbol, which needs no translation.
  translate(labelOf(exit), LocKeys::Back);
  exit.gameObject().addComponent<FishTankExitButton>().m_Button = exit;
  // Placed 130 lower than the exit button: one button height of 110 and a gap of 20.
  sc::Button& edit = addKitButton(header, "TankEditButton", "ButtonBlue", {{1.0f, 1.0f}, {-40.0f, -170.0f}, {110.0f, 110.0f}}, 60);
  labelOf(edit).setText("\u270E");
  edit.gameObject().addComponent<FishTankEditButton>().m_Button = edit;
  sc::RectTransform& title = addPlaced(header, "TankTitle", {{0.5f, 1.0f}, {0.0f, -40.0f}, {330.0f, 110.0f}});
  // The title's length changes with the language, so it is fitted to the 330 wide box.
  sc::Text& text = Brindle::UI::fitOnOneLine(addLabel(title, "Text", 64, sc::UiAlignment::Center));
  text.setRaycastTarget(false);
  translate(text, LocKeys::FishTank);
}

TankFishSelector& addSelector(sc::World& world, sc::RectTransform& footer) {
  sc::RectTransform& bar = footer.addChild("TankFishSelector");
  // Anchored to both bottom corners with a bottom pivot: the bar takes the screen's width and
  // grows upwards from the lower edge.
  bar.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  bar.setPivot({0.5f, 0.0f});
  bar.setSizeDelta({0.0f, kFooterHeight});
  addRoundedPanel(bar, Palette::kPanel, 0.0f).setRaycastTarget(false);
  TankFishSelector& selector = bar.gameObject().addComponent<TankFishSelector>();
  selector.m_FooterHeight = kFooterHeight;
  // The strip starts out empty. The selector gets the template's key and the container below,
  // which is what it needs to make the buttons itself.
  selector.m_FishButtonPrefab = kFishButton;

  sc::RectTransform& viewport = bar.addChild("TankFishStrip");
  viewport.setAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  viewport.setSizeDelta({0.0f, kFishButtonSize.y});
  auto& scroll = viewport.gameObject().addComponent<sc::SnappingScrollView>();
  sc::RectTransform& content = addPlaced(viewport, "Content", {{0.0f, 0.5f}, {0.0f, 0.0f}, kFishButtonSize});
  // Pinned by its left edge, so the content grows to the right as buttons are added while the
  // first one keeps its place. It starts one button wide.
  content.setPivot({0.0f, 0.5f});
  auto& layout = content.gameObject().addComponent<sc::HorizontalLayoutGroup>();
  layout.setSpacing(kStripSpacing);
  scroll.setContent(&content);
  scroll.setSnapSeconds(0.25f);
  selector.m_Container = content;
  selector.m_scroll = scroll;
  selector.m_HorizontalLayout = layout;

  // Added after the strip so that it is drawn over the buttons, and closed to touches so that a
  // tap on the hand lands on the fish button beneath.
  sc::RectTransform& hand = addPlaced(bar, "TankHandHint", {{0.5f, 1.0f}, {40.0f, 10.0f}, {150.0f, 150.0f}});
  addKitImage(hand, "HandPointer").setRaycastTarget(false);
  selector.m_TappingHandIcon = hand.gameObject();
  // Lives on an object of its own in the world, outside the canvas and its layers.
  selector.m_Animation = world.createObject("FishButtonAnimation").addComponent<FishButtonAnimation>();
  return selector;
}

FishTankPopup& addPopup(sc::RectTransform& popups) {
  sc::RectTransform& root = addLayer(popups, "FishTankPopup");
  // The group sits on the root above both the shade and the card, so one change of it acts on the
  // two together.
  auto& group = root.gameObject().addComponent<sc::CanvasGroup>();
  // This panel keeps taking touches, unlike the fish bar's, so a tap beside the card stops at the
  // shade and does not reach the hotspots or the strip.
  addRoundedPanel(root, Palette::kShade, 0.0f);
  sc::RectTransform& panel = addPlaced(root, "Panel", {{0.5f, 0.5f}, {0.0f, 40.0f}, {960.0f, 1280.0f}});
  addRoundedPanel(panel, Palette::kCard, 48.0f, 6.0f);
  sc::RectTransform& title = addPlaced(panel, "Title", {{0.5f, 1.0f}, {0.0f, -40.0f}, {680.0f, 110.0f}});
  title.setPivot({0.5f, 1.0f});
  sc::Text& titleText = Brindle::UI::fitOnOneLine(addLabel(title, "Text", 64, sc::UiAlignment::Center));
  titleText.setColor(Palette::kGold);
  sc::Button& close = addKitButton(panel, "TankPopupCloseButton", "ButtonRed", {{1.0f, 1.0f}, {-30.0f, -30.0f}, {110.0f, 110.0f}}, 60);
  close.gameObject().getComponent<sc::RectTransform>()->setPivot({1.0f, 1.0f});
  labelOf(close).setText("\u2715");
  sc::RectTransform& content = panel.addChild("Content");
  content.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  content.setOffsetMin({40.0f, 40.0f});
  // The title takes 40 + 110 = 150 at the top, so an inset of 170 leaves 20 below it. With 40 on
  // the other sides, the 960 by 1280 card has 880 by 1070 left for a page.
  content.setOffsetMax({-40.0f, -170.0f});

  FishTankPopup& popup = root.gameObject().addComponent<FishTankPopup>();
  popup.m_CanvasGroup = group;
  // This is the card alone, while the group above covers the shade as well.
  popup.m_Popup = panel;
  popup.m_Content = content;
  popup.m_PopUpTitle = titleText;
  popup.m_ExitButton = close;
  return popup;
}

// No hotspot is made here. The controller gets the key of the hotspot template, with its group and
// safe area on the same layer.
void addHotspots(sc::RectTransform& overlay) {
  sc::RectTransform& layer = addLayer(overlay, "TankHotspots");
  auto& controller = layer.gameObject().addComponent<InTankSelectionController>();
  controller.m_CanvasGroup = layer.gameObject().addComponent<sc::CanvasGroup>();
  controller.m_InTankSafeArea = layer.gameObject().addComponent<InTankSafeArea>();
  controller.m_ButtonPrefab = kHotspot;
}

// The Fish Care level on the slot's model: a tag that follows the model on screen. The tank makes
// its slots when its manager is created, so the tag is handed to the slot once the scene is up.
void addCapacityTag(sc::World& world, sc::RectTransform& overlay, sc::Ref<BoidManager> manager) {
  sc::RectTransform& tag = addPlaced(overlay, "TankCapacityTag", {{0.0f, 0.0f}, {0.0f, 0.0f}, {120.0f, 72.0f}});
  tag.gameObject().addComponent<sc::CanvasGroup>();
  addRoundedPanel(tag, Palette::kPanel, 24.0f, 4.0f, Palette::kGold).setRaycastTarget(false);
  sc::Text& level = addLabel(tag, "Text", 44, sc::UiAlignment::Center);
  level.setColor(Palette::kGold);
  level.setRaycastTarget(false);
  auto& follow = tag.gameObject().addComponent<Brindle::UI::WorldLabel>();
  // The tag, its text and the manager are held as references and tested when the callback runs,
  // since they may be gone by then. The world is captured by reference and so has to outlive the
  // callback.
  world.afterConstruction([&world, manager, follower = sc::Ref<Brindle::UI::WorldLabel>(follow), text = sc::Ref<sc::Text>(level)] {
    const BoidManager* fish = manager.get();
    const Kestrel::FishTank::FishTank* tank = fish ? fish->FishTank() : nullptr;
    FTD_WaterCleaner* cleaner = nullptr;
    Brindle::UI::WorldLabel* label = follower.get();
    // The type of the cleaner pointer tells the tank which decoration to look for, and the call
    // fills it in. Without a FishCare slot the callback ends here and the tag gets no anchor.
    if (!tank || !label || !tank->GetDecorationOfType(cleaner)) return;
    label->anchor = cleaner->transform();
    label->camera = sc::Camera::findMain(world);
    // Called once at once, because the tag was built at the corner of the overlay and would
    // otherwise wait there for its first update.
    label->Follow();
    // The text has to be handed over before ShowLevel is called, or the level would have nowhere
    // to appear.
    cleaner->m_InGameValue = text;
    cleaner->ShowLevel();
  });
}

void addTouchFeedback(sc::World& world, sc::RectTransform& overlay) {
  sc::RectTransform& ring = addPlaced(overlay, "HoldingRing", {{0.0f, 0.0f}, {0.0f, 0.0f}, {180.0f, 180.0f}});
  auto& group = ring.gameObject().addComponent<sc::CanvasGroup>();
  sc::Image& fill = addRoundedPanel(ring, {1.0f, 1.0f, 1.0f, 0.8f}, 90.0f);
  // The ring is drawn over the water, so it must not catch the very touch it gives feedback on.
  fill.setRaycastTarget(false);
  fill.setType(sc::ImageType::Filled);
  // A disc, with a radius of 90 on a side of 180, that is revealed as a sweep around its centre
  // according to the fill amount.
  fill.setFillMethod(sc::FillMethod::Radial360);
  auto& holding = ring.gameObject().addComponent<HoldingFeedback>();
  holding.m_CanvasGroup = group;
  holding.m_FillImage = fill;
  holding.m_Transform = ring;

  // The trail is a world object, not a canvas child, so its sizes and speeds are in world units.
  sc::GameObject& trail = world.createObject("WobbleTrail");
  sc::ParticleSettings sparkles;
  // Nothing is emitted until the effect is started, and looping then keeps it going until it is
  // stopped. At 30 a second and 0.3 to 0.6 seconds of life, about 9 to 18 sparkles are alive at
  // once.
  sparkles.playOnAwake = false;
  sparkles.looping = true;
  sparkles.emissionRate = 30.0f;
  sparkles.startSize = {0.05f, 0.12f};
  sparkles.startSpeed = {0.2f, 0.6f};
  sparkles.startLifetime = {0.3f, 0.6f};
  auto& wobble = trail.addComponent<WobbleFeedback>();
  wobble.m_Fx = trail.addComponent<sc::ParticleEffect>(sparkles);
  wobble.m_Transform = trail.transform();
  world.createObject("FishTankInputManager").addComponent<FishTankInputManager>();
}

}  // namespace

FishTankSceneParts buildFishTankScene(sc::World& world, const sc::AssetDatabase& assets) {
  // Once per world: every later visit finds them there.
  if (!world.templates().has(kFishButton)) {
    // The fish button's key answers for this whole group, so a new template belongs inside this
    // block. Everything after it is built anew for each scene.
    FishTankTemplates::Register(world, assets);
    registerFishButton(world);
    registerDecorationButton(world);
    registerGridContent(world);
    registerUpgradeContent(world);
    registerHotspot(world);
    registerPettingEffects(world);
    registerCareTemplates(world, assets);
  }

  addCameraAndLight(world);
  addBackdrop(world);
  FishTankSceneParts parts;
  parts.manager = addTank(world, assets);

  sc::GameObject& canvasObject = world.createObject("FishTankCanvas");
  sc::Canvas& canvas = canvasObject.addComponent<sc::Canvas>();
  // Zero ties the canvas scale to the screen's width alone, so widths such as the popup's 960 keep
  // their share of it on taller screens.
  canvas.setMatchWidthOrHeight(0.0f);
  sc::RectTransform& safeArea = addLayer(canvas.rectTransform(), "SafeArea");
  safeArea.gameObject().addComponent<sc::SafeArea>();
  // The four layers are stacked in this order: hotspots and feedback lowest, then the header and
  // the fish strip, with popups over them all.
  sc::RectTransform& overlay = addLayer(safeArea, "Overlay");
  sc::RectTransform& header = addLayer(safeArea, "Header");
  sc::RectTransform& footer = addLayer(safeArea, "Footer");
  sc::RectTransform& popups = addLayer(safeArea, "Popups");
  addHotspots(overlay);
  addCapacityTag(world, overlay, parts.manager);
  addHeader(header);
  parts.selector = addSelector(world, footer);
  parts.popup = addPopup(popups);
  // Called after the hotspots and the tag so that the ring, a later child of the same overlay, is
  // drawn above them.
  addTouchFeedback(world, overlay);
  if (BoidManager* manager = parts.manager.get()) addPetting(*manager, header);
  if (BoidManager* manager = parts.manager.get()) addCare(world, assets, *manager, header);
  parts.header = header;
  parts.overlay = overlay;
  parts.popups = popups;
  // Only the four direct layers are listed. The safe area and the hotspot layer nested in the
  // overlay are left out.
  for (sc::RectTransform* layer : {&overlay, &header, &footer, &popups}) parts.layers.emplace_back(*layer);
  return parts;
}

}  // namespace Kestrel::FishTank
