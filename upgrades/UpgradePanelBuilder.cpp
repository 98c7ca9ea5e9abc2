/*
 * Builds both upgrade panels and the purchase effects entirely in code. buildUpgradePanel creates
 * the hub, addPanel lays out one tray, and addCard makes a card per track and hands its parts to
 * that card's UpgradeButtonController. The track number ties the pieces together: it indexes
 * kTracks and kTrackAssets, picks the field in assign and marks the particle object, so these
 * orders have to stay in step. Nothing is priced or sold here; the controllers work through the
 * references filled in here. The experienced panel uses the same cards with a glow, a shine and a
 * popup badge added.
 */
#include "upgrades/UpgradePanelBuilder.h"

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gl/UiRoundedPanel.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fisherman/FishermanRig.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/widgets/ScreenWidgets.h"
#include "upgrades/FishermanUpgradeAnimation.h"
#include "upgrades/UpgradeButtonController.h"
#include "upgrades/UpgradeFXController.h"
#include "upgrades/UpgradeType.h"
#include "upgrades/UpgradeUIController.h"
#include "upgrades/UpgradeUIHub.h"

#include <array>
#include <string>
#include <string_view>

namespace Brindle::UI {

namespace {

namespace LocKeys = Kestrel::Distribution::LocKeys;

struct TrackLook {
  std::string_view name;  // "UpgradeButton_<name>"
  std::string_view titleKey;
  std::string_view icon;
  sc::Color particles;
};

// Indexed by track number.
constexpr std::array<TrackLook, 5> kTracks{{
    {"Net", LocKeys::UpgradeNet, "icons/items/UpgradeNet", {0.45f, 0.85f, 1.0f, 1.0f}},
    {"Rope", LocKeys::UpgradeRope, "icons/items/UpgradeRope", {1.0f, 0.80f, 0.45f, 1.0f}},
    {"Speed", LocKeys::UpgradeSpeed, "icons/items/UpgradeSpeed", {1.0f, 1.0f, 0.55f, 1.0f}},
    {"Energy", LocKeys::UpgradeEnergy, "icons/items/UpgradeEnergy", {0.55f, 1.0f, 0.45f, 1.0f}},
    {"Fisher", LocKeys::UpgradeFisher, "icons/items/UpgradeFisher", {1.0f, 0.60f, 0.85f, 1.0f}},
}};

// The tray sits between the footer and the play button of the between-levels screen.
constexpr float kTrayBottom = 300.0f;
// Four cards of 240 with three gaps of 14 need 4 * 240 + 3 * 14 = 1002 of the 1040 available, so
// neither a fifth visible card nor noticeably wider ones would fit.
constexpr sc::Vec2 kTraySize{1040.0f, 470.0f};
constexpr sc::Vec2 kCardSize{240.0f, 410.0f};
constexpr float kCardSpacing = 14.0f;
constexpr sc::Vec2 kPriceSize{212.0f, 84.0f};
constexpr float kHandScale = 1.3f;

constexpr sc::Color kClassicCard{0.13f, 0.42f, 0.72f, 1.0f};
constexpr sc::Color kClassicOutline{0.05f, 0.17f, 0.33f, 1.0f};
constexpr sc::Color kDarkText{0.22f, 0.13f, 0.02f, 1.0f};

// The label gets only its key here, no text of its own; the Translator component is what carries
// the key.
void translate(sc::Text& text, std::string_view key) {
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(key);
}

sc::Image& addSprite(sc::RectTransform& parent, std::string name, std::string_view sprite, const Placement& placement) {
  sc::RectTransform& element = addPlaced(parent, std::move(name), placement);
  sc::Image& image = element.gameObject().addComponent<sc::Image>();
  image.setSprite({std::string(sprite), {128.0f, 128.0f}, sc::Vec4(0.0f)});
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  return image;
}

// A pill with a coin and an amount: the price, or with a play mark in front, the video offer.
sc::Text& addAmountPill(sc::RectTransform& pill, std::string_view sprite, bool withPlayMark) {
  addKitImage(pill, sprite);
  // The play mark takes 34 units from 12, so it ends at 46, exactly where the coin then begins.
  // Without the mark the coin moves left to 14 and can be larger.
  const float coinLeft = withPlayMark ? 46.0f : 14.0f;
  const float coinSize = withPlayMark ? 50.0f : 58.0f;
  addKitImage(addPlaced(pill, "Coin", {{0.0f, 0.5f}, {coinLeft, 0.0f}, {coinSize, coinSize}}), "Coin")
      .setRaycastTarget(false);
  if (withPlayMark) {
    sc::Text& mark = addLabel(addPlaced(pill, "PlayMark", {{0.0f, 0.5f}, {12.0f, 0.0f}, {34.0f, 60.0f}}), "Mark", 32,
                              sc::UiAlignment::Center);
    mark.setText("\u25B6");
  }
  // The amount gets what the coin leaves over, less a margin of 8 on the right. The plain price
  // has 212 - 72 - 8 = 132 units; with the play mark it is 212 - 96 - 8 = 108, hence the smaller
  // font in that case.
  const float amountLeft = coinLeft + coinSize;
  sc::RectTransform& amountArea = addPlaced(pill, "Amount", {{1.0f, 0.5f}, {-8.0f, 0.0f},
                                                              {kPriceSize.x - amountLeft - 8.0f, 70.0f}});
  sc::Text& amount = addLabel(amountArea, "Text", withPlayMark ? 40 : 46, sc::UiAlignment::Center);
  amount.setWraps(false);
  return amount;
}

// Both references lead to the same root object: the controller for wiring, the rect for adding
// further children to the card.
struct Card {
  UpgradeButtonController& controller;
  sc::RectTransform& rect;
};

// Builds the root, then the visible layers from back to front, and fills in the controller last,
// once the elements it refers to exist. The track must be 0 to 4, since it indexes kTracks and
// kTrackAssets unchecked. The experienced flag changes only the price's look and hasVisualStates;
// the glow and the badge are added by the caller.
Card addCard(sc::RectTransform& row, int track, bool experienced, const sc::AssetDatabase& assets) {
  const TrackLook& look = kTracks[static_cast<std::size_t>(track)];
  sc::RectTransform& root = addPlaced(row, "UpgradeButton_" + std::string(look.name), {{0.5f, 0.5f}, {}, kCardSize});
  // The card's own image only catches the touches; what shows is drawn by its children, so the
  // experienced fisher's glow can go under the outline.
  root.gameObject().addComponent<sc::Image>().setColor(sc::Color::clear());
  sc::Image& outline = addRoundedPanel(addStretched(root, "Outline"), kClassicOutline, 36.0f);
  outline.setRaycastTarget(false);
  // The inset of 7 leaves a rim of the outline visible around the face, and the smaller corner
  // radius (30 inside 36) lets that rim follow the corners.
  sc::RectTransform& face = addStretched(root, "Face", 7.0f);
  sc::Image& background = addRoundedPanel(face, kClassicCard, 30.0f);
  background.setRaycastTarget(false);

  sc::Text& title = addLabel(addPlaced(face, "Title", {{0.5f, 1.0f}, {0.0f, -14.0f}, {226.0f, 56.0f}}), "Text", 36,
                             sc::UiAlignment::Center);
  title.setWraps(false);
  translate(title, look.titleKey);
  sc::Image& icon = addSprite(face, "Icon", look.icon, {{0.5f, 1.0f}, {0.0f, -78.0f}, {140.0f, 140.0f}});
  sc::Text& level = addLabel(addPlaced(face, "Level", {{0.5f, 1.0f}, {0.0f, -222.0f}, {222.0f, 50.0f}}), "Text", 38,
                             sc::UiAlignment::Center);
  level.setWraps(false);

  sc::RectTransform& price = addPlaced(face, "Price", {{0.5f, 0.0f}, {0.0f, 16.0f}, kPriceSize});
  sc::Text& cost = addAmountPill(price, experienced ? "ButtonWhite" : "ButtonOrange", false);
  // The experienced price sits on a white pill, so its amount needs dark text to be readable.
  if (experienced) cost.setColor(kDarkText);
  price.gameObject().getComponent<sc::Image>()->setRaycastTarget(false);

  // Has the same anchor, offset and size as the price pill and is added after it, so an active
  // offer covers the price. It starts inactive and is handed over as rvForDiscountLabel, while its
  // own button goes over separately as discountButton.
  sc::RectTransform& offer = addPlaced(face, "UpgradeDiscount_" + std::string(look.name),
                                       {{0.5f, 0.0f}, {0.0f, 16.0f}, kPriceSize});
  sc::Text& discount = addAmountPill(offer, "ButtonPurple", true);
  sc::Button& discountButton = offer.gameObject().addComponent<sc::Button>();
  offer.gameObject().setActive(false);

  sc::Button& button = root.gameObject().addComponent<sc::Button>();
  // The classic card greys its price when the player cannot pay it.
  button.setTargetImage(price.gameObject().getComponent<sc::Image>());
  UpgradeButtonController& controller = root.gameObject().addComponent<UpgradeButtonController>();
  controller.outlineImage = outline;
  controller.button = button;
  controller.backgroundColor = background;
  controller.upgradeImage = icon;
  controller.costText = cost;
  controller.discountText = discount;
  controller.levelTxt = level;
  controller.priceLabel = &price.gameObject();
  controller.rvForDiscountLabel = &offer.gameObject();
  controller.discountButton = discountButton;
  // A missing asset does not stop the build: this overload logs the fault and gives a track
  // without levels, for which IsFull() is true from the start (0 >= 0).
  controller.upgradeData =
      Data::UpgradeScriptableObject::Load(assets, Data::UpgradeScriptableObject::kTrackAssets[static_cast<std::size_t>(track)]);
  // The first net is sold at its base price, so the first purchase comes early.
  controller.decreasePriceIfRVGroup = track == static_cast<int>(UpgradeType::Net);
  controller.hasVisualStates = experienced;
  return {controller, root};
}

// A round badge on the fisher card's corner that opens the fisher's progression popup.
void addProgressPopupButton(Card& card) {
  sc::RectTransform& badge = addPlaced(card.rect, "UpgradeButton_FisherPopup", {{1.0f, 1.0f}, {-6.0f, -6.0f}, {84.0f, 84.0f}});
  // A radius of 42 on a square of 84 makes a circle. The badge catches touches itself, so that a
  // tap on it reaches its own button and not the card's purchase button underneath.
  addRoundedPanel(badge, Palette::kGold, 42.0f, 4.0f, kDarkText).setRaycastTarget(true);
  addSprite(badge, "Icon", "icons/items/UpgradeFisher", {{0.5f, 0.5f}, {}, {60.0f, 60.0f}});
  card.controller.buttonPopup = badge.gameObject().addComponent<sc::Button>();
}

// The experienced fisher's buttons draw attention to themselves when affordable.
void addPurchaseAnimation(Card& card) {
  // A warm glow around the card, under its outline.
  sc::RectTransform& rays = addStretched(card.rect, "Rays", -9.0f);
  // The rays are added after the outline and the face, so without the move to index 0 they would
  // be drawn over the finished card. The negative inset makes them reach 9 units past each edge,
  // 258 wide for a card of 240.
  rays.transform().setSiblingIndex(0);
  sc::Image& glow = addRoundedPanel(rays, {1.0f, 0.9f, 0.45f, 0.85f}, 44.0f);
  glow.gameObject().getComponent<sc::UiRoundedPanel>()->setSoftness(10.0f);
  glow.setRaycastTarget(false);
  // Reads the price object back from the controller, so addCard must have filled in priceLabel
  // first.
  sc::GameObject& price = *card.controller.priceLabel;
  sc::RectTransform& shine = addPlaced(*price.getComponent<sc::RectTransform>(), "Shine",
                                       {{0.5f, 0.5f}, {}, {36.0f, kPriceSize.y - 16.0f}});
  sc::Image& shineImage = shine.gameObject().addComponent<sc::Image>();
  shineImage.setColor({1.0f, 1.0f, 1.0f, 0.45f});
  shineImage.setRaycastTarget(false);
  // The shine lies over the price, so it starts disabled and is handed to the animation instead of
  // showing as a fixed white bar.
  shineImage.setEnabled(false);

  FishermanUpgradeAnimation& animation = card.rect.gameObject().addComponent<FishermanUpgradeAnimation>();
  animation.m_RotatingRays = &rays.gameObject();
  animation.m_PriceTag = price.getComponent<sc::Image>();
  animation.m_PriceTagShine = shineImage;
  card.controller.m_PurchaseAnimation = animation;
  // No tint here goes below 0.85, so the button can dim the experienced price only slightly. The
  // classic card never gets these colours and keeps the button's defaults.
  card.controller.button->setColors({sc::Color::white(), {0.96f, 0.96f, 0.96f, 1.0f}, {0.85f, 0.85f, 0.85f, 1.0f},
                                     sc::Color::white(), 0.1f});
}

// Two nested objects, because the hand is moved and mirrored separately: showHand places and
// reparents the outer one and flips only the inner one's x scale. That flip keeps the size, so
// kHandScale set here stays in force.
sc::RectTransform& addHand(sc::RectTransform& parent, UpgradeUIController& panel) {
  sc::RectTransform& hand = addPlaced(parent, "TutorialHand", {{0.5f, 0.5f}, {}, {128.0f, 128.0f}});
  sc::RectTransform& visual = addPlaced(hand, "Visual", {{0.5f, 0.5f}, {}, {128.0f, 128.0f}});
  addKitImage(visual, "HandPointer").setRaycastTarget(false);
  visual.transform().setLocalScale(sc::Vec3(kHandScale, kHandScale, 1.0f));
  panel.tutorialHand = hand;
  panel.tutorialHandVisual = visual;
  hand.gameObject().setActive(false);
  return hand;
}

// The default branch is meant for kFisherTrack (4), but it takes any number outside 0 to 3, so a
// new track needs a case of its own.
void assign(UpgradeUIController& panel, int track, UpgradeButtonController& button) {
  switch (track) {
    case 0: panel.netUpgradeButtonController = button; break;
    case 1: panel.ropeUpgradeButtonController = button; break;
    case 2: panel.speedUpgradeButtonController = button; break;
    case 3: panel.energyUpgradeButtonController = button; break;
    default: panel.fisherUpgradeButtonController = button; break;
  }
}

// The classic panel sells net, rope, speed and energy. The experienced fisher's sells net, rope,
// speed and the fisher's level; its energy comes from the fisher's progression rewards, so that
// track is kept on a button the player never sees.
UpgradeUIController& addPanel(sc::RectTransform& screensLayer, std::string name, bool experienced) {
  const sc::AssetDatabase& assets = Gameplay::Runtime::assets();
  sc::RectTransform& root = addStretched(screensLayer, std::move(name));
  UpgradeUIController& panel = root.gameObject().addComponent<UpgradeUIController>();
  panel.canvasGroup = root.gameObject().addComponent<sc::CanvasGroup>();
  panel.isExperiencedFisherLayout = experienced;

  sc::RectTransform& tray = addPlaced(root, "Tray", {{0.5f, 0.0f}, {0.0f, kTrayBottom}, kTraySize});
  addRoundedPanel(tray, Palette::kPanel, 44.0f, 5.0f, Palette::kPanelBorder).setRaycastTarget(true);
  sc::RectTransform& row = addStretched(tray, "Row", 20.0f);
  sc::HorizontalLayoutGroup& layout = row.gameObject().addComponent<sc::HorizontalLayoutGroup>();
  layout.setSpacing(kCardSpacing);
  layout.setChildAlignment(sc::UiAlignment::Center);
  layout.setControlChildSize(false, false);
  layout.setChildForceExpand(false, false);

  // The classic order is 0, 1, 2, 3, 4 and the experienced one 0, 1, 2, 4, 3. The classic loop
  // stops after four slots, so that panel has no fisher button at all and its field stays empty.
  // The experienced loop runs a fifth time to build the energy card.
  const std::array<int, 5> order = {0, 1, 2, experienced ? kFisherTrack : 3, experienced ? 3 : kFisherTrack};
  const int shown = 4;
  for (int slot = 0; slot < shown + (experienced ? 1 : 0); ++slot) {
    const int track = order[static_cast<std::size_t>(slot)];
    Card card = addCard(row, track, experienced, assets);
    if (experienced) addPurchaseAnimation(card);
    if (experienced && track == kFisherTrack) addProgressPopupButton(card);
    assign(panel, track, card.controller);
    // The extra energy card is only deactivated, not left out: the panel's controller still needs
    // it to hold, store and announce the energy level.
    if (slot >= shown) card.rect.gameObject().setActive(false);
  }
  sc::RectTransform& hand = addHand(root, panel);
  // Under the net card's price, pointing up at it.
  hand.setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  // Here x is -520 + 20 + 180 = -320, three quarters of the way across the first card, counting
  // the row's inset of 20. The height is 300 - 40 = 260, just below the tray's lower edge.
  hand.setAnchoredPosition({-kTraySize.x / 2.0f + 20.0f + kCardSize.x * 0.75f, kTrayBottom - 40.0f});
  // Under the card it is moved to, the hand keeps its bottom-centre anchors; its fingertip touches
  // the price's lower edge without hiding the amount.
  panel.netHandPosition = {75.0f, -60.0f};
  // The mirror image of the net offset: the fisher card is the last one shown, so the hand comes
  // from its other side, and showHand is asked to mirror the picture to match.
  panel.fisherHandPosition = {-75.0f, -60.0f};
  // Scale hides the panel while its object stays active, so its behaviours can already run before
  // it is first shown.
  root.transform().setLocalScale(sc::Vec3(0.0f));
  return panel;
}

// With a rate of 0, the 40 particles of the burst are all there is, released together. They live
// up to 1.1 seconds, longer than the 0.6 of the effect itself, so the last ones fade after
// emission has ended. playOnAwake is off so that nothing fires when the scene is built.
sc::ParticleSettings upgradeBurst(sc::Color colour) {
  sc::ParticleSettings burst;
  burst.playOnAwake = false;
  burst.looping = false;
  burst.duration = 0.6f;
  burst.emissionRate = 0.0f;
  burst.burstCount = 40;
  burst.startSize = {0.08f, 0.2f};
  burst.startSpeed = {2.0f, 4.5f};
  burst.startLifetime = {0.6f, 1.1f};
  burst.spreadAngle = 60.0f;
  burst.gravityScale = 0.4f;
  burst.startColor = colour;
  return burst;
}

// Makes one object per entry in kTracks, all at the same spot by the fisherman; upgradeType tells
// them apart. Their differing colours come from the track's look.
void addUpgradeEffects(sc::World& world) {
  for (int track = 0; track < static_cast<int>(kTracks.size()); ++track) {
    const TrackLook& look = kTracks[static_cast<std::size_t>(track)];
    sc::GameObject& object = world.createObject("UpgradeFX_" + std::string(look.name));
    object.transform().setPosition(Gameplay::FishermanRig::kFishermanPosition + Gameplay::FishermanRig::kSparklesOffset);
    UpgradeFXController& fx = object.addComponent<UpgradeFXController>();
    fx._particleSystem = object.addComponent<sc::ParticleEffect>(upgradeBurst(look.particles));
    fx.upgradeType = track;
  }
}

}  // namespace

UpgradeUIHub& buildUpgradePanel(sc::World& world, sc::RectTransform& screensLayer) {
  // The hub comes first so that it picks the layout before either panel is created.
  UpgradeUIHub& hub = world.createObject("UpgradeUIHub").addComponent<UpgradeUIHub>();
  hub.m_UiController = addPanel(screensLayer, "UpgradePanel", false);
  hub.m_UiControllerNew = addPanel(screensLayer, "UpgradePanelExperienced", true);
  // Called once for the world and not once per panel, because both panels sell the same tracks and
  // a second set would double the objects for each.
  addUpgradeEffects(world);
  return hub;
}

}  // namespace Brindle::UI
