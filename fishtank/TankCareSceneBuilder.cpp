/*
 * Builds the widgets and effects through which the player feeds the fish and follows their
 * happiness. registerCareTemplates stores three builders under keys, and their bodies run when a
 * key is instantiated. addCare makes what stands in the scene from the start: two controllers on
 * the manager's object, two food effects, the happiness bar with its info button, and the feed
 * button. The code here does layout and wiring, handing references and settings to components that
 * hold the behaviour. The bar's controller knows its marker template by key alone, so the
 * templates must be registered before it makes a marker.
 */
#include "fishtank/TankCareSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "fishtank/BoidManager.h"
#include "fishtank/FeedingController.h"
#include "fishtank/FishTankFeedButton.h"
#include "fishtank/FishTankPopupContent.h"
#include "fishtank/FoodUIParticlesController.h"
#include "fishtank/HappinessBarState.h"
#include "fishtank/HappinessController.h"
#include "fishtank/HappinessUIController.h"
#include "fishtank/HungryFishPopupPanel.h"
#include "fishtank/InfoCircle.h"
#include "fishtank/TankSparkle.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/widgets/ScreenWidgets.h"

#include <algorithm>
#include <string>

namespace Kestrel::FishTank {

namespace {

using Brindle::UI::addKitButton;
using Brindle::UI::addKitImage;
using Brindle::UI::addLabel;
using Brindle::UI::addPlaced;
using Brindle::UI::addRoundedPanel;
using Brindle::UI::addStretched;
namespace Palette = Brindle::UI::Palette;
namespace LocKeys = Kestrel::Distribution::LocKeys;

// One key serves both ends: registerBarState files the marker template under it, and
// addHappinessBar gives it to the controller as the prefab to make.
constexpr const char* kBarState = "TankPopup/HappinessBarState";
constexpr sc::Color kHappyPink{1.0f, 0.42f, 0.6f, 1.0f};
// Shared by the food card and the falling food, so that the choice and its effect match in colour;
// the same goes for the fancy colour below.
constexpr sc::Color kPellet{0.72f, 0.46f, 0.22f, 1.0f};
constexpr sc::Color kFancyPellet{1.0f, 0.8f, 0.3f, 1.0f};
// The width also places the info button in addHappinessBar: widening the bar by 100 moves that
// button 50 further out.
constexpr sc::Vec2 kBarSize{500.0f, 52.0f};
constexpr float kMarkerSide = 70.0f;

// The search result is dereferenced untested, so the button must already have a text beneath it.
sc::Text& labelOf(sc::Button& button) { return *button.gameObject().getComponentInChildren<sc::Text>(true); }

void translate(sc::Text& text, std::string_view key) {
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(key);
}

// Anchors at opposite corners with a zero size delta make the root fill its parent, whatever size
// the parent has.
sc::RectTransform& contentRoot(sc::World& world, std::string name, sc::Transform* parent) {
  sc::GameObject& object = world.createObject(std::move(name), parent);
  sc::RectTransform& root = sc::RectTransform::ensureOn(object);
  root.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  root.setSizeDelta({0.0f, 0.0f});
  return root;
}

// ------------------------------------------------------------------ the food choice

struct FoodCard {
  const char* name;
  // Offset of the card's centre from the panel's. The cards are 400 wide and stand at -215 and
  // 215, which leaves a gap of 30 between them.
  float x;
  // Null selects the drawn handful of pellets instead of a character.
  const char* glyph;
  // Colours the glyph or the pellets, and the card's border as well.
  sc::Color glyphColor;
  std::string_view titleKey;
  // The number printed on the card; changing it does not change what a feeding gives.
  int happiness;
};

// Builds the parts both foods share and returns the button, so that the caller can add what
// differs: a price with a coin, or the video mark. The decoration is taken out of raycasting to
// leave presses to the button.
sc::Button& addFoodCard(sc::RectTransform& panel, const FoodCard& card, const char* buttonName, const char* buttonSprite) {
  sc::RectTransform& root = addPlaced(panel, card.name, {{0.5f, 0.5f}, {card.x, -40.0f}, {400.0f, 640.0f}});
  addRoundedPanel(root, Palette::kPanel, 36.0f, 4.0f, card.glyphColor).setRaycastTarget(false);
  sc::RectTransform& icon = addPlaced(root, "Icon", {{0.5f, 1.0f}, {0.0f, -130.0f}, {200.0f, 200.0f}});
  // The radius of 100 is half the icon's side of 200, which turns the backing into a disc; the
  // pellets use 19 of 38 in the same way.
  addRoundedPanel(icon, {1.0f, 1.0f, 1.0f, 0.12f}, 100.0f).setRaycastTarget(false);
  if (card.glyph) {
    sc::Text& glyph = addLabel(icon, "Glyph", 150, sc::UiAlignment::Center);
    glyph.setText(card.glyph);
    glyph.setColor(card.glyphColor);
    glyph.setRaycastTarget(false);
  } else {
    // A handful of pellets.
    for (const sc::Vec2 at : {sc::Vec2{-36.0f, 22.0f}, sc::Vec2{30.0f, 30.0f}, sc::Vec2{0.0f, -6.0f},
                              sc::Vec2{-30.0f, -40.0f}, sc::Vec2{38.0f, -34.0f}}) {
      sc::RectTransform& pellet = addPlaced(icon, "Pellet", {{0.5f, 0.5f}, at, {38.0f, 38.0f}});
      addRoundedPanel(pellet, card.glyphColor, 19.0f).setRaycastTarget(false);
    }
  }
  sc::RectTransform& title = addPlaced(root, "Title", {{0.5f, 1.0f}, {0.0f, -290.0f}, {360.0f, 80.0f}});
  sc::Text& titleText = Brindle::UI::fitOnOneLine(addLabel(title, "Text", 50, sc::UiAlignment::Center));
  titleText.setColor(Palette::kGold);
  titleText.setRaycastTarget(false);
  translate(titleText, card.titleKey);
  sc::RectTransform& gain = addPlaced(root, "Happiness", {{0.5f, 1.0f}, {0.0f, -365.0f}, {360.0f, 70.0f}});
  sc::Text& gainText = addLabel(gain, "Text", 44, sc::UiAlignment::Center);
  // A gain of 20 reads "+20" followed by a heart.
  gainText.setText("+" + std::to_string(card.happiness) + " \u2665");
  gainText.setColor(kHappyPink);
  gainText.setRaycastTarget(false);
  sc::Button& button = addKitButton(root, buttonName, buttonSprite, {{0.5f, 0.0f}, {0.0f, 90.0f}, {330.0f, 120.0f}}, 52);
  return button;
}

void registerFeedingContent(sc::World& world, const Brindle::UI::FeedingDataScriptableObject& data) {
  // The builder runs after this function has returned, so it keeps its own copy of the feeding
  // data instead of the reference.
  world.templates().add(FishTankFeedButton::kFeedingContent, [data](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::RectTransform& root = contentRoot(w, "Feeding", parent);
    root.gameObject().addComponent<FTPC_Feeding>();
    sc::RectTransform& panelArea = addStretched(root, "HungryFishPopupPanel");
    auto& panel = panelArea.gameObject().addComponent<Brindle::UI::HungryFishPopupPanel>();
    panel.feedingData = data;
    panel.content = panelArea;

    sc::RectTransform& next = addPlaced(panelArea, "NextFeedTime", {{0.5f, 1.0f}, {0.0f, -70.0f}, {820.0f, 110.0f}});
    panel.nextFeedTime = Brindle::UI::fitOnOneLine(addLabel(next, "Text", 58, sc::UiAlignment::Center));
    panel.nextFeedTime->setRaycastTarget(false);

    // Looked up while the page is being built, not at registration, so the cards show the
    // controller's values of that moment. Without a controller they fall back to 20 and 100.
    const HappinessController* happiness = HappinessController::Instance();
    const int foodGain = happiness ? happiness->m_HappinessPerFood : 20;
    const int fancyGain = happiness ? happiness->m_HappinessPerSuperFood : 100;
    sc::Button& food = addFoodCard(panelArea, {"DefaultFood", -215.0f, nullptr, kPellet, LocKeys::Food, foodGain},
                                   "DefaultFeedButton", "ButtonGreen");
    panel.defaultFeedButton = food;
    panel.defaultFeedPriceText = labelOf(food);
    // The price is written once, from the data copied at registration.
    panel.defaultFeedPriceText->setText(std::to_string(data.DefaultFoodPrice()));
    sc::RectTransform& coin = addPlaced(*food.gameObject().getComponent<sc::RectTransform>(), "Coin",
                                        {{0.0f, 0.5f}, {22.0f, 0.0f}, {80.0f, 80.0f}});
    addKitImage(coin, "Coin").setRaycastTarget(false);
    // Moves the label's left edge to 110 so that the price starts clear of the coin, and keeps its
    // lower offset. The child is found by its name; if there is none called "Label", the layout
    // stays as it was.
    if (sc::Transform* label = food.transform().find("Label"))
      if (auto* labelRect = label->gameObject().getComponent<sc::RectTransform>())
        labelRect->setOffsetMin({110.0f, labelRect->offsetMin().y});

    // The printed gain is capped at 99, so the fallback of 100 shows as "+99". The cap touches the
    // card's text and leaves the controller's value alone.
    sc::Button& fancy = addFoodCard(
        panelArea, {"FancyFood", 215.0f, "\u2605", kFancyPellet, LocKeys::FancyFood, std::min(fancyGain, 99)},
        "FancyFeedButton", "ButtonPurple");
    // This button shows the translated word for free where the other shows a price, and carries
    // the video mark in place of the coin.
    translate(labelOf(fancy), LocKeys::Free);
    Brindle::UI::addVideoMark(fancy);
    panel.fancyFeedButton = fancy;
    return root.gameObject();
  });
}

// ------------------------------------------------------------------ happiness

void registerHappinessInfo(sc::World& world) {
  world.templates().add(InfoCircle::kInfoContent, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::RectTransform& root = contentRoot(w, "HappinessInfo", parent);
    root.gameObject().addComponent<FTPC_Info>();
    sc::RectTransform& heart = addPlaced(root, "Heart", {{0.5f, 1.0f}, {0.0f, -170.0f}, {260.0f, 260.0f}});
    sc::Text& glyph = addLabel(heart, "Glyph", 220, sc::UiAlignment::Center);
    glyph.setText("\u2665");
    glyph.setColor(kHappyPink);
    glyph.setRaycastTarget(false);
    sc::RectTransform& body = addPlaced(root, "Description", {{0.5f, 0.5f}, {0.0f, -120.0f}, {800.0f, 560.0f}});
    sc::Text& text = addLabel(body, "Text", 50, sc::UiAlignment::Center);
    // The length of the text depends on the language, so it wraps inside the 800 wide box instead
    // of being fitted on one line as the card titles are.
    text.setWraps(true);
    text.setRaycastTarget(false);
    translate(text, LocKeys::HappinessInfo);
    return root.gameObject();
  });
}

void registerBarState(sc::World& world) {
  world.templates().add(kBarState, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::GameObject& object = w.createObject("HappinessBarState", parent);
    sc::RectTransform& root = sc::RectTransform::ensureOn(object);
    // Only the size is fixed here; the position along the bar is left to the code that
    // instantiates the marker.
    root.setSizeDelta({kMarkerSide, kMarkerSide});
    auto& marker = object.addComponent<HappinessBarState>();
    marker.m_Background = addRoundedPanel(root, Palette::kPanel, kMarkerSide * 0.5f, 4.0f, sc::Color::white());
    marker.m_Background->setRaycastTarget(false);
    sc::RectTransform& icon = addPlaced(root, "Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, {54.0f, 54.0f}});
    // The marker gets both an image and a text glyph, so its component can show a bonus either
    // way; no sprite or character is chosen here.
    marker.m_Icon = icon.gameObject().addComponent<sc::Image>();
    marker.m_Icon->setRaycastTarget(false);
    marker.m_Glyph = addLabel(root, "Glyph", 40, sc::UiAlignment::Center);
    marker.m_Glyph->setRaycastTarget(false);
    marker.m_UnlockFx = TankSparkle::Add(root, "UnlockFx");
    return object;
  });
}

void addHappinessBar(sc::RectTransform& header) {
  sc::RectTransform& bar = addPlaced(header, "HappinessBar", {{0.5f, 1.0f}, {0.0f, -205.0f}, kBarSize});
  sc::Image& back = addKitImage(bar, "ProgressBack");
  back.setRaycastTarget(false);
  sc::RectTransform& fillArea = addStretched(bar, "FillArea", 5.0f);
  // The slider resizes this rectangle, so whatever hangs from it, here the rainbow and the cursor,
  // follows the level.
  sc::RectTransform& fill = addStretched(fillArea, "Fill");
  addRoundedPanel(fill, kHappyPink, 20.0f).setRaycastTarget(false);
  sc::RectTransform& rainbow = addStretched(fill, "Rainbow");
  addRoundedPanel(rainbow, {1.0f, 1.0f, 1.0f, 0.35f}, 18.0f).setRaycastTarget(false);
  // Starts hidden; the controller receives the object below and can switch it on.
  rainbow.gameObject().setActive(false);
  sc::Slider& slider = bar.gameObject().addComponent<sc::Slider>();
  slider.setFillRect(&fill);
  // The bar is a display: the player must not be able to drag the level.
  slider.setInteractable(false);
  // Starts empty without raising a change event, as nothing has really changed yet.
  slider.setValueWithoutNotify(0.0f);

  sc::RectTransform& heart = addPlaced(bar, "Heart", {{0.0f, 0.5f}, {-58.0f, 0.0f}, {80.0f, 80.0f}});
  sc::Text& glyph = addLabel(heart, "Glyph", 64, sc::UiAlignment::Center);
  glyph.setText("\u2665");
  glyph.setColor(kHappyPink);
  glyph.setRaycastTarget(false);
  // Hung from the bar and not from the fill, so the markers' span stays the full width at any
  // level.
  sc::RectTransform& markers = addStretched(bar, "Markers");
  // Anchored to the middle of the fill's right edge, which keeps the sparkle at the tip of the bar
  // as it grows or shrinks.
  sc::RectTransform& cursor = addPlaced(fill, "Cursor", {{1.0f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f}});

  auto& controller = bar.gameObject().addComponent<HappinessUIController>();
  controller.m_Slider = slider;
  controller.m_RainbowImage = rainbow.gameObject();
  controller.m_CursorFx = TankSparkle::Add(cursor, "CursorFx");
  controller.m_MarkersContainer = markers;
  controller.m_BarStatePrefab = kBarState;

  // Measured from the header's centre: half of 500 plus 75 puts the button at 325, beyond the
  // bar's right end at 250.
  sc::RectTransform& infoArea =
      addPlaced(header, "InfoCircle", {{0.5f, 1.0f}, {kBarSize.x * 0.5f + 75.0f, -190.0f}, {84.0f, 84.0f}});
  // Unlike the decoration elsewhere, this disc is not taken out of raycasting, because it is the
  // surface the player presses; the letter on top is, so it does not get in the way.
  addRoundedPanel(infoArea, {0.2f, 0.55f, 0.85f, 1.0f}, 42.0f, 4.0f, sc::Color::white());
  sc::Text& letter = addLabel(infoArea, "Letter", 56, sc::UiAlignment::Center);
  letter.setText("i");
  letter.setRaycastTarget(false);
  auto& info = infoArea.gameObject().addComponent<InfoCircle>();
  info.m_Button = infoArea.gameObject().addComponent<sc::Button>();
}

// ------------------------------------------------------------------ feeding

sc::ParticleEffect& addFoodFx(sc::World& world, const char* name, sc::Color color, int count) {
  // Made without a parent: the food belongs to the world of the tank, not to the header's widgets.
  sc::GameObject& object = world.createObject(name);
  // Pointing down: the food sinks from the top of the tank.
  object.transform().setRotation(sc::rotationFromEuler(90.0f, 0.0f, 0.0f));
  sc::ParticleSettings food;
  // The effect must stay silent until it is started for a feeding, and then end by itself rather
  // than loop.
  food.playOnAwake = false;
  food.looping = false;
  food.duration = 1.5f;
  // The burst comes at once and a thinner stream follows. For 40 that is 40 particles, then 20 a
  // second for 1.5 seconds, about 70 in all, within the limit of 120.
  food.burstCount = count;
  food.emissionRate = static_cast<float>(count) * 0.5f;
  food.maxParticles = count * 3;
  food.startColor = color;
  food.startSize = {0.12f, 0.22f};
  food.startSpeed = {0.4f, 1.4f};
  // Even the shortest life outlasts the 1.5 seconds of emission, so the whole portion can be in
  // the water together; the particle limit has to allow for that.
  food.startLifetime = {2.5f, 4.0f};
  food.spreadAngle = 70.0f;
  food.gravityScale = 0.04f;
  return object.addComponent<sc::ParticleEffect>(food);
}

void addFeedButton(sc::RectTransform& header, const Brindle::UI::FeedingDataScriptableObject& data) {
  sc::Button& button = addKitButton(header, "TankFeedButton", "ButtonGreen", {{1.0f, 1.0f}, {-40.0f, -300.0f}, {110.0f, 110.0f}}, 60);
  labelOf(button).setText("\u2234");
  sc::RectTransform& mark = addPlaced(*button.gameObject().getComponent<sc::RectTransform>(), "HungryMark",
                                      {{1.0f, 1.0f}, {6.0f, 6.0f}, {48.0f, 48.0f}});
  addRoundedPanel(mark, {0.9f, 0.22f, 0.18f, 1.0f}, 24.0f, 3.0f, sc::Color::white()).setRaycastTarget(false);
  addLabel(mark, "Mark", 36, sc::UiAlignment::Center).setText("!");
  // Hidden at first; the feed button's component gets this object below and decides when it shows.
  mark.gameObject().setActive(false);
  auto& feed = button.gameObject().addComponent<FishTankFeedButton>();
  feed.m_Button = button;
  feed.m_HungryMark = mark.gameObject();
  feed.m_FeedingData = data;
}

}  // namespace

void registerCareTemplates(sc::World& world, const sc::AssetDatabase& assets) {
  // Loaded once for the page; the builder then holds that copy for as long as the template exists.
  registerFeedingContent(world, Brindle::UI::FeedingDataScriptableObject::Load(assets));
  registerHappinessInfo(world);
  registerBarState(world);
}

void addCare(sc::World& world, const sc::AssetDatabase& assets, BoidManager& manager, sc::RectTransform& header) {
  // The feeding controller is added first because the particle controller needs a reference to it.
  auto& feeding = manager.gameObject().addComponent<FeedingController>();
  auto& food = manager.gameObject().addComponent<Brindle::UI::FoodUIParticlesController>();
  food.m_FeedingController = feeding;
  food.m_DefaultFoodFx = addFoodFx(world, "DefaultFoodFx", kPellet, 40);
  food.m_FancyFoodFx = addFoodFx(world, "FancyFoodFx", kFancyPellet, 70);
  // The happiness page comes before the food choice: when both open by themselves, the food wins.
  addHappinessBar(header);
  addFeedButton(header, Brindle::UI::FeedingDataScriptableObject::Load(assets));
}

}  // namespace Kestrel::FishTank
