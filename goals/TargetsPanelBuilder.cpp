/*
 * Builds the target panel's object tree in code and wires its components together: two layouts of
 * the panel with the same content, one trash icon they share, a hub that refers to both, and the
 * pop-up that introduces the rubbish mission. The entry point at the end registers the flying
 * image templates first, then makes the trash icon, the panels, the hub and the pop-up. The
 * helpers create rects, set their look and store references in the controllers' fields, which is
 * how the controllers reach their parts. Nothing is counted or animated here: the celebration
 * parts start out invisible and the trash fill starts empty.
 */
#include "goals/TargetsPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/FirstTimeRubbishMissionController.h"
#include "goals/TargetAmountControllerHUB.h"
#include "goals/TargetsAmountController.h"
#include "goals/TrashIconController.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/ScreenWidgets.h"

#include <string>

namespace Brindle::UI {

namespace {

namespace LocKeys = Kestrel::Distribution::LocKeys;
using Kestrel::Distribution::Localization;

// Cells made per panel, not cells that fit side by side at full size. Six take 6*150 + 5*14 = 970
// of the row's 1040 units; a seventh would bring that to 1134.
constexpr int kOrdinaryCells = 6;
constexpr int kRareCells = 3;
constexpr sc::Vec2 kCellSize{150.0f, 184.0f};
constexpr float kCellSpacing = 14.0f;
constexpr float kOutlineWidth = 6.0f;
// The row sits under the header's band (the top 250 units).
constexpr float kRowTop = -262.0f;
constexpr float kRowHeight = 200.0f;
constexpr sc::Vec2 kFlyingIconSize{120.0f, 120.0f};
constexpr sc::Vec2 kTrashSize{120.0f, 120.0f};
constexpr sc::Color kCellOutline{0.1f, 0.2f, 0.34f, 0.95f};
constexpr sc::Color kRareOutline{1.0f, 0.78f, 0.2f, 1.0f};
constexpr sc::Color kCountColor{0.1f, 0.16f, 0.28f, 1.0f};
constexpr sc::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Registers a factory for one kind of flying icon under a name. A name that is already registered
// is left alone, so a repeated build keeps the first sprite. The lambda captures name and sprite
// by value because it is stored and runs after this call has returned.
void registerFlyingImage(sc::World& world, const std::string& name, sc::UiSprite sprite) {
  if (world.templates().has(name)) return;
  world.templates().add(name, [name, sprite](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& object = w.createObject(name, parent);
    sc::RectTransform::ensureOn(object).setSizeDelta(kFlyingIconSize);
    sc::Image& image = object.addComponent<sc::Image>();
    image.setSprite(sprite);
    image.setPreserveAspect(true);
    image.setRaycastTarget(false);
    return object;
  });
}

FishTargetController& addCell(sc::RectTransform& row, const std::string& name, bool rare) {
  // The cell is its outline: a plate a little larger than the background laid over it, so that
  // the locked look can recolour the two apart.
  sc::RectTransform& cell = row.addChild(name);
  cell.setSizeDelta(kCellSize);
  sc::Image& outline = addRoundedPanel(cell, rare ? kRareOutline : kCellOutline, 32.0f);
  outline.setRaycastTarget(false);
  FishTargetController& target = cell.gameObject().addComponent<FishTargetController>();
  target.m_RoundRect = outline;
  // The inset of 6 leaves that much outline showing on each side, a background of 138 by 172. Its
  // corner radius of 26 is the outline's 32 less the same 6, which keeps the border even around
  // the corners; change the three together.
  sc::RectTransform& back = addStretched(cell, "Background", kOutlineWidth);
  sc::Image& background = addRoundedPanel(back, sc::Color::white(), 26.0f);
  background.setRaycastTarget(false);
  target.backgroundImage = background;

  sc::RectTransform& icon = addPlaced(cell, "Icon", {{0.5f, 1.0f}, {0.0f, -10.0f}, {118.0f, 118.0f}});
  sc::Image& iconImage = icon.gameObject().addComponent<sc::Image>();
  iconImage.setPreserveAspect(true);
  iconImage.setRaycastTarget(false);
  target.iconImage = iconImage;
  // A child of the icon rather than of the cell, so it moves and scales with the icon.
  target.questionMarkText = addLabel(icon, "QuestionMark", 84, sc::UiAlignment::Center);

  sc::RectTransform& count = addPlaced(cell, "Amount", {{0.5f, 0.0f}, {0.0f, 6.0f}, {146.0f, 56.0f}});
  sc::Text& amount = count.gameObject().addComponent<sc::Text>();
  amount.setFontSize(40);
  amount.setColor(kCountColor);
  amount.setWraps(true);
  target.amountText = amount;
  return target;
}

// Creates the dim, the rays and the title in their resting state: the dim by a clear colour, the
// other two by a scale of zero. The controller has to raise these values before anything shows.
void addCelebrationLayer(sc::RectTransform& panel, TargetsAmountController& targets) {
  sc::RectTransform& dim = addStretched(panel, "DimOverlay");
  sc::Image& dimImage = dim.gameObject().addComponent<sc::Image>();
  dimImage.setColor(kClear);
  // The dim stretches over the whole panel and a clear image can still catch touches, so without
  // this it could block what lies beneath it.
  dimImage.setRaycastTarget(false);
  targets.dimOverlay = dimImage;

  sc::RectTransform& rays = addPlaced(panel, "GodRays", {{0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 640.0f}});
  sc::Image& raysImage = addKitImage(rays, "Star");
  raysImage.setColor({1.0f, 0.92f, 0.55f, 0.8f});
  raysImage.setRaycastTarget(false);
  rays.transform().setLocalScale(sc::Vec3(0.0f));
  targets.godRaysImage = raysImage;

  sc::RectTransform& title = addPlaced(panel, "SuperRareText", {{0.5f, 0.5f}, {0.0f, 330.0f}, {960.0f, 140.0f}});
  sc::Text& text = title.gameObject().addComponent<sc::Text>();
  text.setFontSize(96);
  text.setColor(Palette::kGold);
  title.transform().setLocalScale(sc::Vec3(0.0f));
  targets.superRareText = text;
}

// One layout of the panel: it covers the overlay so that celebrations sit in the screen's middle.
TargetsAmountController& addPanel(sc::RectTransform& overlay, const std::string& name, TrashIconController& trash) {
  sc::RectTransform& panel = addStretched(overlay, name);
  TargetsAmountController& targets = panel.gameObject().addComponent<TargetsAmountController>();
  targets.trashIconController = trash;
  // The controller holds its own copy of the spacing; it has to stay equal to the value given to
  // the layout group below.
  targets.cellSpacing = kCellSpacing;

  sc::RectTransform& row = addPlaced(panel, "Targets", {{0.5f, 1.0f}, {0.0f, kRowTop}, {1040.0f, kRowHeight}});
  sc::HorizontalLayoutGroup& layout = row.gameObject().addComponent<sc::HorizontalLayoutGroup>();
  layout.setSpacing(kCellSpacing);
  layout.setChildAlignment(sc::UiAlignment::Center);
  targets.targetsHolder = row;
  for (int i = 0; i < kOrdinaryCells; ++i)
    targets.defaultFishTargetControllers.emplace_back(addCell(row, "TargetCell" + std::to_string(i), false));
  for (int i = 0; i < kRareCells; ++i)
    targets.rareFishTargetControllers.emplace_back(addCell(row, "RareTargetCell" + std::to_string(i), true));

  // Sibling order matters here: the celebration layer comes after the row and before the two
  // holders, so the dim is drawn over the cells while flying fish and coins are drawn over the
  // dim.
  addCelebrationLayer(panel, targets);
  targets.catchedFishesHolder = addStretched(panel, "CatchedFishes");
  sc::RectTransform& coins = addStretched(panel, "FlyingCoins");
  targets.moneyHolder = coins;
  targets.flyingCoinsGroup = coins.gameObject().addComponent<sc::CanvasGroup>();
  return targets;
}

TrashIconController& addTrashIcon(sc::RectTransform& overlay) {
  // Measured from the overlay's top edge: -262 - 200 - 20 = -482, which puts the slot 20 units
  // below the row of cells. It moves along when the row's top or height changes.
  sc::RectTransform& slot = addPlaced(overlay, "TrashIconSlot", {{1.0f, 1.0f}, {-40.0f, kRowTop - kRowHeight - 20.0f}, kTrashSize});
  sc::RectTransform& icon = addPlaced(slot, "TrashIcon", {{0.5f, 0.5f}, {0.0f, 0.0f}, kTrashSize});
  addRoundedPanel(icon, Palette::kPanel, 28.0f, 5.0f).setRaycastTarget(false);
  sc::RectTransform& fillRect = addStretched(icon, "Fill", 10.0f);
  sc::Image& fill = fillRect.gameObject().addComponent<sc::Image>();
  // The fill amount takes effect only with the filled type. From the 120 unit icon the insets
  // leave a fill of 100 and, drawn over it, a bin of 84.
  fill.setType(sc::ImageType::Filled);
  fill.setFillMethod(sc::FillMethod::Vertical);
  fill.setColor({0.35f, 0.85f, 0.45f, 0.9f});
  fill.setFillAmount(0.0f);
  fill.setRaycastTarget(false);
  sc::RectTransform& bin = addStretched(icon, "Bin", 18.0f);
  addKitImage(bin, "Bin").setRaycastTarget(false);
  TrashIconController& trash = icon.gameObject().addComponent<TrashIconController>();
  trash.fillImage = fill;
  return trash;
}

void addMissionIntroduction(sc::RectTransform& popups) {
  sc::RectTransform& screen = addStretched(popups, "FirstTimeRubbishMission");
  sc::Image& shade = screen.gameObject().addComponent<sc::Image>();
  shade.setColor(Palette::kShade);
  // Heights from the panel's centre, which spans 380 to -380: title 340 to 230, bin 200 to 0,
  // target -15 to -105, reward -107 to -203, button -224 to -344. The reward sits 2 units under
  // the target and 21 above the button, so a taller part needs its neighbours moved.
  sc::RectTransform& panel = addPlaced(screen, "Panel", {{0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 760.0f}});
  addRoundedPanel(panel, Palette::kCard, 48.0f, 6.0f);
  auto& intro = screen.gameObject().addComponent<FirstTimeRubbishMissionController>();

  sc::RectTransform& title = addPlaced(panel, "Title", {{0.5f, 1.0f}, {0.0f, -40.0f}, {800.0f, 110.0f}});
  addLabel(title, "Text", 70, sc::UiAlignment::Center).setText(Localization::GetTranslation(LocKeys::CleanTitle));

  // Top to bottom: title, bin, target, reward, then the button with room to spare above it.
  sc::RectTransform& bin = addPlaced(panel, "Bin", {{0.5f, 0.5f}, {0.0f, 100.0f}, {200.0f, 200.0f}});
  intro.binImage = addKitImage(bin, "Bin");
  sc::RectTransform& target = addPlaced(panel, "TargetAmount", {{0.5f, 0.5f}, {0.0f, -60.0f}, {400.0f, 90.0f}});
  intro.targetAmountText = addLabel(target, "Text", 64, sc::UiAlignment::Center);

  // The coin takes 90 units at the left end and the amount 210 at the right, leaving 20 of the 320
  // between them.
  sc::RectTransform& reward = addPlaced(panel, "Reward", {{0.5f, 0.5f}, {0.0f, -155.0f}, {320.0f, 96.0f}});
  addKitImage(addPlaced(reward, "Coin", {{0.0f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f}}), "Coin");
  sc::RectTransform& amount = addPlaced(reward, "Amount", {{1.0f, 0.5f}, {0.0f, 0.0f}, {210.0f, 96.0f}});
  sc::Text& rewardText = amount.gameObject().addComponent<sc::Text>();
  rewardText.setFontSize(60);
  rewardText.setAlignment(sc::UiAlignment::Left);
  rewardText.setColor(Palette::kGold);
  intro.rewardText = rewardText;

  sc::Button& close = addKitButton(panel, "RubbishMissionCloseButton", "ButtonGreen",
                                   {{0.5f, 0.0f}, {0.0f, 36.0f}, {420.0f, 120.0f}}, 56);
  // The caption is a child made by the button helper and is looked up by name. If the child or its
  // text is absent, the caption is left as it is and the build goes on.
  if (sc::Transform* label = close.transform().find("Label"))
    if (sc::Text* text = label->gameObject().getComponent<sc::Text>())
      text->setText(Localization::GetTranslation(LocKeys::Continue));
  intro.closeButton = close;
}

}  // namespace

TargetAmountControllerHUB& buildTargetsPanel(sc::World& world, sc::RectTransform& overlay, sc::RectTransform& popups) {
  // Declared first so that it stays open until the function returns: the references between
  // components are assigned after the components have been added, and that wiring happens within
  // the scope.
  sc::ConstructionScope scope(world);
  // These two names must match the template names the panel controller has as defaults. The fish
  // template has no sprite of its own, since the icon differs from catch to catch; the coin's is
  // fixed.
  registerFlyingImage(world, "TargetsFlyingIcon", {});
  registerFlyingImage(world, "TargetsFlyingCoin", kitSprite("Coin"));
  // Made before the panels because both take a reference to it, so either layout sends its rubbish
  // to the same icon.
  TrashIconController& trash = addTrashIcon(overlay);
  TargetsAmountController& classic = addPanel(overlay, "TargetsPanel", trash);
  TargetsAmountController& experienced = addPanel(overlay, "TargetsPanelNew", trash);
  TargetAmountControllerHUB& hub = world.createObject("TargetAmountControllerHUB").addComponent<TargetAmountControllerHUB>();
  hub.m_UiController = classic;
  hub.m_UiControllerNew = experienced;
  // The link runs both ways: the hub knows its two panels, and each panel knows the hub.
  classic.hub = experienced.hub = hub;
  addMissionIntroduction(popups);
  return hub;
}

}  // namespace Brindle::UI
