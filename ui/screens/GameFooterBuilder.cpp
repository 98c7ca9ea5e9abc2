/*
 * Assembles two alternative footers under one hub, both by the same path: a strip along the
 * bottom, a bar in it, the buttons footerButtons lists and, if there are any, the tab that hides
 * the bar. Clicks are not connected here; each button is paired with its action in the returned
 * parts, to be connected once a UIController exists. Both footers append to the same parts, the
 * classic one first, so the list covers the two of them. FooterHub receives references to both.
 */
#include "ui/screens/GameFooterBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/screens/UIController.h"
#include "ui/widgets/FeatureScenes.h"
#include "ui/widgets/FooterHider.h"
#include "ui/widgets/FooterHiderButton.h"
#include "ui/widgets/FooterHub.h"
#include "ui/widgets/FooterPositionCheck.h"
#include "ui/widgets/LockedDuringPlay.h"
#include "ui/widgets/ScreenWidgets.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::UI {

namespace {

namespace LocKeys = Kestrel::Distribution::LocKeys;

constexpr float kBarHeight = 150.0f;
constexpr float kButtonHeight = 116.0f;
constexpr float kButtonWidth = 330.0f;
constexpr float kButtonGap = 40.0f;
constexpr sc::Vec2 kTabSize{112.0f, 84.0f};

// Describes a button before it is built. The action takes the controller as an argument, so a
// button can be described while no controller exists yet.
struct FooterButton {
  std::string name;
  std::string_view sprite;
  std::string_view key;
  std::function<void(UIController&)> action;
  bool lockedDuringPlay = false;
};

void addFooterButton(sc::RectTransform& bar, const FooterButton& spec, float x, GameFooterParts& parts) {
  sc::Button& button = addKitButton(bar, spec.name, spec.sprite, {{0.5f, 0.5f}, {x, 0.0f}, {kButtonWidth, kButtonHeight}}, 44);
  // The caption is given as a translation key on a Translator, not as fixed text. The search
  // includes inactive children, and a button without a label just goes without a caption.
  if (sc::Text* label = button.gameObject().getComponentInChildren<sc::Text>(true))
    label->gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(spec.key);
  if (spec.lockedDuringPlay) button.gameObject().addComponent<LockedDuringPlay>();
  // The action is copied because the spec lives in a vector local to addFooter, which is gone by
  // the time the parts are used.
  parts.buttons.push_back({button, spec.action});
}

// The buttons of the features this player has, side by side in the middle of the bar.
std::vector<FooterButton> footerButtons(const sc::World& world, bool happiness) {
  // An empty result is a signal to the callers: addFooter then leaves out the hider, and
  // buildGameFooter switches the whole hub off.
  std::vector<FooterButton> buttons;
  if (FeatureScenes::FishTankEnabled(world))
    buttons.push_back({"FishTankButton", happiness ? "ButtonPurple" : "ButtonBlue",
                       happiness ? LocKeys::FishHappiness : LocKeys::FishTank,
                       [](UIController& screens) { screens.ShowFishTank(); }, true});
  return buttons;
}

sc::RectTransform& addBar(sc::RectTransform& footer, const std::vector<FooterButton>& buttons, GameFooterParts& parts) {
  sc::RectTransform& bar = footer.addChild("Bar");
  bar.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  bar.setPivot({0.5f, 0.0f});
  // Width 0 here means nothing added to the span of the anchors, which already run from the left
  // edge to the right.
  bar.setSizeDelta({0.0f, kBarHeight});
  bar.setAnchoredPosition({0.0f, 0.0f});
  addRoundedPanel(bar, Palette::kPanel, 0.0f).setRaycastTarget(false);
  const float count = static_cast<float>(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Centres the row around x = 0 with a step of 330 + 40 = 370: one button stands at 0, two at
    // -185 and 185, three at -370, 0 and 370.
    const float x = (static_cast<float>(i) - (count - 1.0f) * 0.5f) * (kButtonWidth + kButtonGap);
    addFooterButton(bar, buttons[i], x, parts);
  }
  return bar;
}

void addHider(sc::RectTransform& footer, sc::RectTransform& bar) {
  // The tab is a child of the footer, not of the bar, so moving the bar does not carry along the
  // button that has to bring it back.
  sc::RectTransform& tab = addPlaced(footer, "FooterHiderButton", {{1.0f, 0.0f}, {-36.0f, 0.0f}, kTabSize});
  addRoundedPanel(tab, Palette::kPanel, 28.0f, 4.0f);
  sc::RectTransform& arrowArea = addStretched(tab, "Arrow");
  sc::Text& arrow = addLabel(arrowArea, "ArrowGlyph", 52, sc::UiAlignment::Center);
  arrow.setText("\u25B2");
  arrow.setColor(Palette::kGold);
  tab.gameObject().addComponent<FooterPositionCheck>();

  FooterHiderButton& arrowButton = tab.gameObject().addComponent<FooterHiderButton>();
  arrowButton.m_ArrowTransform = arrowArea.transform();
  FooterHider& hider = footer.gameObject().addComponent<FooterHider>();
  hider.m_Button = tab.gameObject().addComponent<sc::Button>();
  // The hider is given the bar as its transform, while the component itself sits on the footer
  // that holds both bar and tab.
  hider.m_Transform = bar.transform();
  hider.m_FooterHiderButton = arrowButton;
}

// A flat strip along the bottom edge: the bar's local height 0 is the bottom of the safe area.
sc::GameObject& addFooter(sc::RectTransform& hub, const char* name, bool happiness, GameFooterParts& parts) {
  sc::RectTransform& footer = hub.addChild(name);
  footer.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  footer.setPivot({0.5f, 0.0f});
  // With height 0 the footer's top and bottom coincide, so whatever is anchored in it vertically
  // is measured from the bottom edge.
  footer.setSizeDelta({0.0f, 0.0f});
  footer.setAnchoredPosition({0.0f, 0.0f});
  const std::vector<FooterButton> buttons = footerButtons(hub.world(), happiness);
  sc::RectTransform& bar = addBar(footer, buttons, parts);
  if (!buttons.empty()) addHider(footer, bar);
  return footer.gameObject();
}

}  // namespace

GameFooterParts buildGameFooter(sc::RectTransform& footerLayer) {
  // Filled by both addFooter calls below, so a button of either footer can be connected whichever
  // one is in use.
  GameFooterParts parts;
  sc::RectTransform& hubArea = addStretched(footerLayer, "FooterHub");
  FooterHub& hub = hubArea.gameObject().addComponent<FooterHub>();
  sc::GameObject& classic = addFooter(hubArea, "FooterClassic", false, parts);
  sc::GameObject& withHappiness = addFooter(hubArea, "FooterNew", true, parts);
  hub.m_Footer = classic;
  hub.m_FooterNew = withHappiness;
  // A player without the fish tank has nothing to put in a footer (the shop has a door of its own).
  if (footerButtons(hubArea.world(), false).empty()) hubArea.gameObject().setActive(false);
  return parts;
}

}  // namespace Brindle::UI
