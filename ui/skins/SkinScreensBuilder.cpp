/*
 * Builds the progress panel, the shop button and the unlock popup out of kit widgets and hands
 * each controller the parts it works on. Panel and button go under screens, the popup under
 * popups. For the panel and the popup the controller sits on a holder and gets the visible child
 * separately, so that child can be switched off without the controller's own object. The shop
 * button carries its controller itself, because it is slid aside instead. The returned parts refer
 * to what was built.
 */
#include "ui/skins/SkinScreensBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/skins/ShopButtonController.h"
#include "ui/skins/SkinUnlockPopupController.h"
#include "ui/skins/SkinUnlockProgressPanelController.h"
#include "ui/widgets/ScreenWidgets.h"

#include <string>
#include <string_view>

namespace Brindle::UI {

namespace {

namespace LocKeys = Kestrel::Distribution::LocKeys;

constexpr sc::Color kIconBack{1.0f, 1.0f, 1.0f, 0.92f};
constexpr sc::Color kNotification{0.90f, 0.22f, 0.18f, 1.0f};

void translate(sc::Text& text, std::string_view key) {
  // The component gets its own copy of the key, so the view need not outlive this call.
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(key);
}

// The button must have a Text beneath it: the result is dereferenced without a check.
sc::Text& labelOf(sc::Button& button) { return *button.gameObject().getComponentInChildren<sc::Text>(true); }

sc::Image& addIcon(sc::RectTransform& frame) {
  // The margin is 8 percent of the frame's width, 9.6 for the 120 frame and 33.6 for the 420 one,
  // so the frame needs its size before this call.
  sc::RectTransform& picture = addStretched(frame, "Icon", frame.size().x * 0.08f);
  sc::Image& icon = addKitImage(picture, "Star");
  icon.setRaycastTarget(false);
  return icon;
}

SkinUnlockProgressPanelController& addProgressPanel(sc::World& world, sc::RectTransform& screens) {
  sc::GameObject& holder = world.createObject("SkinUnlockProgress", &screens.transform());
  sc::RectTransform& root = sc::RectTransform::ensureOn(holder);
  // Anchors and pivot share the top left corner, so the position below puts the panel's own corner
  // 40 to the right of it and 280 down.
  root.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  root.setPivot({0.0f, 1.0f});
  root.setSizeDelta({560.0f, 140.0f});
  root.setAnchoredPosition({40.0f, -280.0f});
  auto& controller = holder.addComponent<SkinUnlockProgressPanelController>();

  sc::RectTransform& panel = addStretched(root, "Panel");
  // None of the panel's pictures, nor its text, takes taps, so the display does not block what
  // lies under it.
  addRoundedPanel(panel, Palette::kPanel, 40.0f, 4.0f).setRaycastTarget(false);
  sc::RectTransform& frame = addPlaced(panel, "IconFrame", {{0.0f, 0.5f}, {10.0f, 0.0f}, {120.0f, 120.0f}});
  addRoundedPanel(frame, kIconBack, 60.0f, 4.0f).setRaycastTarget(false);
  controller.skinIconImage = addIcon(frame);

  sc::RectTransform& bar = addPlaced(panel, "Bar", {{1.0f, 0.5f}, {-30.0f, -20.0f}, {370.0f, 44.0f}});
  addRoundedPanel(bar, {0.03f, 0.08f, 0.15f, 1.0f}, 22.0f).setRaycastTarget(false);
  sc::RectTransform& fill = addStretched(bar, "Fill", 5.0f);
  // Radius 17 is the bar's 22 less the margin of 5, so the rounded ends of the fill follow those
  // of the bar.
  addRoundedPanel(fill, Palette::kGold, 17.0f).setRaycastTarget(false);
  sc::Slider& slider = bar.gameObject().addComponent<sc::Slider>();
  slider.setFillRect(&fill);
  // The slider serves only as a gauge; the player must not be able to drag the progress.
  slider.setInteractable(false);
  slider.setValueWithoutNotify(0.0f);
  controller.fillSlider = slider;

  sc::RectTransform& percent = addPlaced(panel, "Percent", {{1.0f, 1.0f}, {-30.0f, -8.0f}, {370.0f, 60.0f}});
  sc::Text& text = fitOnOneLine(addLabel(percent, "Text", 42, sc::UiAlignment::Center));
  text.setRaycastTarget(false);
  controller.progressText = text;
  controller.panel = panel.gameObject();
  return controller;
}

ShopButtonController& addShopButton(sc::RectTransform& screens, SkinScreensParts& parts) {
  // ShopButtonController takes this place as its shown position and hides the button at 2.5 times
  // its x, 950 for 380. With an x of 0 it would have nowhere to slide.
  sc::Button& button = addKitButton(screens, "ShopButton", "ButtonOrange", {{0.5f, 1.0f}, {380.0f, -880.0f}, {260.0f, 120.0f}}, 46);
  translate(fitOnOneLine(labelOf(button)), LocKeys::Shop);
  sc::RectTransform& rect = *button.gameObject().getComponent<sc::RectTransform>();
  // A child of the button, so it slides along. Neither the dot nor its mark takes taps, which
  // leaves them to the button.
  sc::RectTransform& dot = addPlaced(rect, "NotificationCircle", {{1.0f, 1.0f}, {-6.0f, -6.0f}, {46.0f, 46.0f}});
  addRoundedPanel(dot, kNotification, 23.0f, 4.0f, Palette::kText).setRaycastTarget(false);
  sc::Text& mark = addLabel(dot, "Mark", 32, sc::UiAlignment::Center);
  mark.setText("!");
  mark.setRaycastTarget(false);
  auto& controller = button.gameObject().addComponent<ShopButtonController>();
  controller._rectTransform = rect;
  controller.notificationCircle = dot.gameObject();
  parts.shopButtonClick = button;
  return controller;
}

SkinUnlockPopupController& addPopup(sc::World& world, sc::RectTransform& popups) {
  sc::GameObject& holder = world.createObject("SkinUnlockPopup", &popups.transform());
  sc::RectTransform& root = sc::RectTransform::ensureOn(holder);
  // Anchors in opposite corners and no extra size make the popup cover its layer, whatever the
  // layer's size.
  root.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  root.setSizeDelta({0.0f, 0.0f});
  auto& controller = holder.addComponent<SkinUnlockPopupController>();

  sc::RectTransform& shown = addStretched(root, "Shown");
  addRoundedPanel(shown, Palette::kShade, 0.0f);  // takes the taps meant for what lies under it
  sc::RectTransform& card = addPlaced(shown, "Card", {{0.5f, 0.5f}, {0.0f, 40.0f}, {860.0f, 1080.0f}});
  addRoundedPanel(card, Palette::kCard, 48.0f, 6.0f);
  sc::RectTransform& title = addPlaced(card, "Title", {{0.5f, 1.0f}, {0.0f, -50.0f}, {760.0f, 120.0f}});
  title.setPivot({0.5f, 1.0f});
  sc::Text& titleText = fitOnOneLine(addLabel(title, "Text", 64, sc::UiAlignment::Center));
  titleText.setColor(Palette::kGold);
  translate(titleText, LocKeys::NewSkin);

  sc::RectTransform& frame = addPlaced(card, "IconFrame", {{0.5f, 0.5f}, {0.0f, 130.0f}, {420.0f, 420.0f}});
  addRoundedPanel(frame, kIconBack, 80.0f, 6.0f).setRaycastTarget(false);
  controller.skinIconImage = addIcon(frame);
  sc::RectTransform& name = addPlaced(card, "SkinName", {{0.5f, 0.5f}, {0.0f, -135.0f}, {700.0f, 80.0f}});
  // No translate here: the name depends on the skin on offer, so no fixed key would fit and the
  // controller gets the Text itself.
  controller.skinNameText = fitOnOneLine(addLabel(name, "Text", 56, sc::UiAlignment::Center));
  controller.skinNameText->setRaycastTarget(false);

  sc::Button& getIt = addKitButton(card, "SkinGetItButton", "ButtonGreen", {{0.5f, 0.0f}, {0.0f, 210.0f}, {560.0f, 140.0f}}, 58);
  translate(fitOnOneLine(labelOf(getIt)), LocKeys::GetIt);
  addVideoMark(getIt);
  sc::Button& loseIt = addKitButton(card, "SkinLoseItButton", "ButtonGrey", {{0.5f, 0.0f}, {0.0f, 70.0f}, {400.0f, 100.0f}}, 44);
  translate(fitOnOneLine(labelOf(loseIt)), LocKeys::LoseIt);
  controller.getItButton = getIt;
  controller.loseItButton = loseIt;
  // Shade and card both hang under this object, so switching it off hides the whole popup and
  // frees the taps the shade would take.
  controller.popup = shown.gameObject();
  return controller;
}

}  // namespace

SkinScreensParts buildSkinScreens(sc::World& world, sc::RectTransform& screens, sc::RectTransform& popups,
                                  const Data::SkinsDataScriptableObject& skins) {
  SkinScreensParts parts;
  SkinUnlockProgressPanelController& progress = addProgressPanel(world, screens);
  // All three controllers are given the same skins, so the bar, the door and the popup agree on
  // the unlock levels.
  progress.skinsData = skins;
  ShopButtonController& shopButton = addShopButton(screens, parts);
  shopButton.skinsData = skins;
  SkinUnlockPopupController& popup = addPopup(world, popups);
  popup.skinsData = skins;
  parts.progressPanel = progress;
  parts.shopButton = shopButton;
  parts.popup = popup;
  return parts;
}

}  // namespace Brindle::UI
