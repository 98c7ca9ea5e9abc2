/*
 * Builds the header in full for both layouts and then switches off the one the configuration does
 * not use. References are handed upward as parts are made: addMoneyCounter wires a counter to its
 * image and text, addHeader stores that counter and the restart button in a MainHeader, and
 * MainHeaderHub holds both headers. UIController later asks the hub for the restart button. The
 * level display belongs to neither layout and hangs directly on the header layer.
 */
#include "ui/screens/GameHeaderBuilder.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/StatusMoneyController.h"
#include "ui/widgets/HeaderBackground.h"
#include "ui/widgets/LevelNumberBanner.h"
#include "ui/widgets/MainHeader.h"
#include "ui/widgets/MainHeaderHub.h"
#include "ui/widgets/MainLevelDisplayer.h"
#include "ui/widgets/ScreenWidgets.h"

namespace Brindle::UI {

namespace {

constexpr const char* kFlyingCoin = "FlyingCoin";
constexpr float kMargin = 36.0f;
constexpr float kBandHeight = 250.0f;
constexpr sc::Vec2 kMoneySize{330.0f, 104.0f};
constexpr sc::Vec2 kRestartSize{124.0f, 124.0f};

void registerFlyingCoin(sc::World& world) {
  // Templates are kept by name in the world, so a second build in the same world finds this one
  // and adds no duplicate.
  if (world.templates().has(kFlyingCoin)) return;
  // Captures nothing and gets its world as an argument, so the template does not depend on
  // anything local to this build.
  world.templates().add(kFlyingCoin, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& coin = w.createObject(kFlyingCoin, parent);
    sc::RectTransform& rect = sc::RectTransform::ensureOn(coin);
    rect.setSizeDelta({84.0f, 84.0f});
    sc::Image& image = addKitImage(rect, "Coin");
    // A coin in flight must not catch taps meant for the buttons beneath it.
    image.setRaycastTarget(false);
    return coin;
  });
}

void addBackground(sc::RectTransform& layer) {
  sc::RectTransform& band = layer.addChild("HeaderBackground");
  band.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  // The pivot lies on the top edge, so the 250 units of height extend downward from the top of the
  // layer.
  band.setPivot({0.5f, 1.0f});
  band.setSizeDelta({0.0f, kBandHeight});
  band.setAnchoredPosition({0.0f, 0.0f});
  sc::Image& shade = addRoundedPanel(band, Palette::kShade, 0.0f);
  shade.setRaycastTarget(false);
  // One group for the whole band lets HeaderBackground change its opacity as a unit.
  auto& group = band.gameObject().addComponent<sc::CanvasGroup>();
  band.gameObject().addComponent<HeaderBackground>().m_CanvasGroup = group;
}


sc::Button& addRestartButton(sc::RectTransform& header) {
  // Anchored to the top right corner, so both offsets are negative to move the button inward by
  // the margin.
  sc::Button& restart = addKitButton(header, "RestartButton", "ButtonOrange",
                                     {{1.0f, 1.0f}, {-kMargin, -kMargin}, kRestartSize}, 76);
  if (sc::Text* glyph = restart.gameObject().getComponentInChildren<sc::Text>(true)) glyph->setText("\u21BB");
  return restart;
}

// The classic layout keeps the money on the left and the level number in the middle; the
// experienced fisher's header centres the money, its level lives on the generated place.
MainHeader& addHeader(sc::RectTransform& layer, const char* name, bool experienced) {
  sc::RectTransform& area = addStretched(layer, name);
  MainHeader& header = area.gameObject().addComponent<MainHeader>();
  // Only the anchor and the x offset differ: 36 in from the left edge, or 0 from the middle. The
  // drop of 36 and the size are shared.
  const Placement money = experienced ? Placement{{0.5f, 1.0f}, {0.0f, -kMargin}, kMoneySize}
                                      : Placement{{0.0f, 1.0f}, {kMargin, -kMargin}, kMoneySize};
  header.m_MoneyController = addMoneyCounter(area, money);
  header.m_RestartButton = addRestartButton(area);
  return header;
}

GameHeaderParts addLevelDisplay(sc::RectTransform& layer) {
  // The extra 6 is half the difference between the money counter's height of 104 and this one's
  // 92; hung by their top edges, the two share a centre line.
  sc::RectTransform& display = addPlaced(layer, "LevelDisplay", {{0.5f, 1.0f}, {0.0f, -kMargin - 6.0f}, {330.0f, 92.0f}});
  auto& group = display.gameObject().addComponent<sc::CanvasGroup>();
  display.gameObject().addComponent<MainLevelDisplayer>().m_CanvasGroup = group;

  sc::RectTransform& banner = addStretched(display, "LevelBanner");
  sc::Image& back = addRoundedPanel(banner, Palette::kPanel, 46.0f, 4.0f);
  back.setRaycastTarget(false);
  sc::Text& text = addLabel(banner, "LevelText", 46, sc::UiAlignment::Center, 12.0f);
  text.setWraps(false);
  // The hub is left empty here, as it belongs to the whole header; buildGameHeader fills it in
  // before returning.
  return {banner.gameObject().addComponent<LevelNumberBanner>(), text, {}};
}

}  // namespace

StatusMoneyController& addMoneyCounter(sc::RectTransform& header, const Placement& placement) {
  sc::RectTransform& pill = addPlaced(header, "MoneyCounter", placement);
  // A radius of half the height rounds the ends fully: a height of 104 gives 52.
  addRoundedPanel(pill, Palette::kPanel, placement.size.y * 0.5f, 4.0f);
  sc::RectTransform& icon = addPlaced(pill, "CoinIcon", {{0.0f, 0.5f}, {6.0f, 0.0f}, {96.0f, 96.0f}});
  sc::Image& coin = addKitImage(icon, "Coin");
  coin.setRaycastTarget(false);
  sc::RectTransform& amountArea = pill.addChild("Amount");
  amountArea.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // Insets keep the amount clear of the coin on the left. At a width of 330 they leave 330 - 110 -
  // 24 = 196 for the digits.
  amountArea.setOffsetMin({110.0f, 0.0f});
  amountArea.setOffsetMax({-24.0f, 0.0f});
  sc::Text& amount = addLabel(amountArea, "AmountText", 50, sc::UiAlignment::Center);
  amount.setWraps(false);
  amount.setColor(Palette::kGold);

  StatusMoneyController& counter = pill.gameObject().addComponent<StatusMoneyController>();
  // The counter knows the coin by template name, which is why buildGameHeader registers the
  // template before any counter is made.
  counter.flyingCoinTemplate = kFlyingCoin;
  counter.moneyStatusImage = coin;
  counter.moneyAmountText = amount;
  return counter;
}

GameHeaderParts buildGameHeader(sc::World& world, sc::RectTransform& headerLayer) {
  registerFlyingCoin(world);
  addBackground(headerLayer);
  const bool experienced = Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled;
  MainHeader& classic = addHeader(headerLayer, "Header", false);
  MainHeader& experiencedHeader = addHeader(headerLayer, "HeaderNew", true);
  // The layout not in use stays off from the start, so only one money counter ever wakes.
  (experienced ? classic : experiencedHeader).gameObject().setActive(false);
  MainHeaderHub& hub = headerLayer.gameObject().addComponent<MainHeaderHub>();
  // Both layouts are handed over, the inactive one included.
  hub.m_Header = classic;
  hub.m_HeaderNew = experiencedHeader;
  GameHeaderParts parts = addLevelDisplay(headerLayer);
  parts.hub = hub;
  return parts;
}

}  // namespace Brindle::UI
