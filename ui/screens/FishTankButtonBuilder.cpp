/*
 * Builds the fish tank button in the screens layer and wires its parts to a
 * FishTankButtonController. A stretched holder carries the controller; the slider beneath it is
 * the parent of the badge, the time label and the tutorial hand, so moving the slider moves them
 * together. The button component sits on the badge, not on the slider.
 */
#include "ui/screens/FishTankButtonBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/FishTankButtonController.h"
#include "ui/screens/UIController.h"
#include "ui/widgets/ScreenWidgets.h"

namespace Brindle::UI {

namespace {
constexpr sc::Vec2 kRestingPosition{400.0f, 480.0f};
// The badge's side, from which the other sizes follow: the slider measures 230 by 250, and half
// the side, 85, is the corner radius that rounds the square badge into a circle.
constexpr float kSide = 170.0f;
constexpr sc::Color kTankBlue{0.2f, 0.62f, 0.86f, 1.0f};
}  // namespace

void buildFishTankButton(sc::RectTransform& screensLayer, UIController& screens, const sc::AssetDatabase& assets) {
  sc::RectTransform& holder = addStretched(screensLayer, "FishTankButtonController");
  sc::RectTransform& slider = addPlaced(holder, "MainFishTankButton", {{0.5f, 0.5f}, kRestingPosition, {kSide + 60.0f, kSide + 80.0f}});
  sc::RectTransform& badge = addPlaced(slider, "Badge", {{0.5f, 1.0f}, {0.0f, 0.0f}, {kSide, kSide}});
  // With the pivot in its middle the badge scales about its centre. The offset of -85 from the
  // slider's top edge then puts the top of the 170-unit badge exactly on that edge.
  badge.setPivot({0.5f, 0.5f});
  badge.setAnchoredPosition({0.0f, -kSide * 0.5f});
  addRoundedPanel(badge, kTankBlue, kSide * 0.5f, 6.0f, Palette::kGold);
  sc::RectTransform& fish = addPlaced(badge, "Fish", {{0.5f, 0.5f}, {0.0f, 4.0f}, {120.0f, 120.0f}});
  sc::Image& icon = fish.gameObject().addComponent<sc::Image>();
  sc::UiSprite sprite;
  sprite.name = "icons/species/Icon_Clownfish";
  sprite.size = {128.0f, 128.0f};
  icon.setSprite(sprite);
  // The icon lies over the badge that carries the button, so it must not catch touches itself; the
  // same holds for the notification's panel.
  icon.setRaycastTarget(false);
  sc::Button& button = badge.gameObject().addComponent<sc::Button>();
  badge.gameObject().setName("MainFishTankButton_Badge");

  sc::RectTransform& notification = addPlaced(badge, "Notification", {{1.0f, 1.0f}, {-8.0f, -8.0f}, {56.0f, 56.0f}});
  addRoundedPanel(notification, {0.9f, 0.22f, 0.18f, 1.0f}, 28.0f, 3.0f, sc::Color::white()).setRaycastTarget(false);
  addLabel(notification, "Mark", 40, sc::UiAlignment::Center).setText("!");

  sc::RectTransform& label = addPlaced(slider, "Time", {{0.5f, 0.0f}, {0.0f, 0.0f}, {kSide + 60.0f, 70.0f}});
  sc::RectTransform& labelBack = addStretched(label, "Back");
  addRoundedPanel(labelBack, Palette::kPanel, 24.0f).setRaycastTarget(false);
  sc::Text& text = fitOnOneLine(addLabel(label, "Text", 40, sc::UiAlignment::Center, 8.0f));
  text.setColor(Palette::kGold);
  text.setRaycastTarget(false);

  sc::RectTransform& hand = addPlaced(slider, "TutorialIncremental", {{0.0f, 0.5f}, {-60.0f, 20.0f}, {140.0f, 140.0f}});
  addKitImage(hand, "HandPointer").setRaycastTarget(false);
  // The hand starts hidden; the controller receives it below as tutorialIncremental.
  hand.gameObject().setActive(false);

  // The fields are filled only after addComponent has returned, so the controller cannot count on
  // them in its constructor.
  auto& controller = holder.gameObject().addComponent<FishTankButtonController>();
  controller.m_Slider = slider;
  controller.m_Badge = badge;
  controller.m_Button = button;
  controller.m_Text = text;
  controller.m_Notification = notification.gameObject();
  controller.tutorialIncremental = hand.gameObject();
  controller.m_Screens = screens;
  controller.m_FeedingData = FeedingDataScriptableObject::Load(assets);
}

}  // namespace Brindle::UI
