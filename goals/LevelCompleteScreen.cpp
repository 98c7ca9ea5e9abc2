/*
 * Builds the level-complete screen in code and returns the offer component that runs it. The
 * helpers for the reward row, the multiplier bar and the skip button each create their part of the
 * tree and give back what the offer needs, and buildLevelCompleteScreen stores these in the
 * offer's fields. The amounts and the video button's label get no text here; the offer holds
 * references to them instead. The coin template is registered by name first, and the offer
 * receives only that name.
 */
#include "goals/LevelCompleteScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/CoinMultiplierController.h"
#include "goals/MultiplierBar.h"
#include "goals/OfferWidgets.h"
#include "goals/RV_CohortLevelCompleteController.h"
#include "goals/RubbishTaskPanelBuilder.h"
#include "ui/localization/LocKeys.h"

#include <array>
#include <string>

namespace Brindle::UI {

namespace {

namespace Keys = Kestrel::Distribution::LocKeys;

constexpr const char* kCoinTemplate = "LevelCompleteCoin";
constexpr sc::Vec2 kCoinSize{84.0f, 84.0f};
constexpr float kBarWidth = 820.0f;
constexpr float kBarHeight = 110.0f;

// Higher multipliers get a warmer colour: 2 is green, 3 and 4 are orange, 5 and up red.
sc::Color sectionColor(int multiply) {
  if (multiply >= 5) return {0.93f, 0.33f, 0.38f, 1.0f};
  if (multiply >= 3) return {0.98f, 0.62f, 0.20f, 1.0f};
  return {0.35f, 0.75f, 0.38f, 1.0f};
}

void registerCoinTemplate(sc::World& world) {
  // A world keeps its templates by name, so building the screen again in the same world does not
  // add this one twice.
  if (world.templates().has(kCoinTemplate)) return;
  // Runs when a coin is made, not now. It captures nothing and works on the world it is handed, so
  // it stays valid after this function returns.
  world.templates().add(kCoinTemplate, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& coin = w.createObject(kCoinTemplate, parent);
    sc::RectTransform::ensureOn(coin).setSizeDelta(kCoinSize);
    sc::Image& image = coin.addComponent<sc::Image>();
    image.setSprite(kitSprite("Coin"));
    image.setRaycastTarget(false);
    return coin;
  });
}

// The amount the video would pay, after a coin.
sc::Text& addRewardRow(sc::RectTransform& card) {
  sc::RectTransform& row = addPlaced(card, "Reward", {{0.5f, 0.7f}, {0.0f, 0.0f}, {560.0f, 170.0f}});
  sc::RectTransform& coin = addPlaced(row, "Coin", {{0.0f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f}});
  addKitImage(coin, "Coin").setRaycastTarget(false);
  sc::RectTransform& amount = addPlaced(row, "Amount", {{1.0f, 0.5f}, {0.0f, 0.0f}, {400.0f, 170.0f}});
  sc::Text& text = addLabel(amount, "Text", 120, sc::UiAlignment::Center);
  text.setColor(Palette::kGold);
  return text;
}

// The pointer marks its place with a tip above the bar and one below it, so that the section's
// value between them stays readable.
sc::RectTransform& addPointer(sc::RectTransform& bar) {
  constexpr float kTipLength = 36.0f;
  constexpr float kReach = 30.0f;  // how far each tip stands out of the bar
  sc::RectTransform& pointer = bar.addChild("Pointer");
  // Anchored to the bar's left edge, so the pointer's horizontal position counts from there.
  pointer.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  // 110 + 2 x 30 = 170 high, so the pointer reaches 30 past the bar above and below; a tip 36 long
  // then covers only 6 of the bar.
  pointer.setSizeDelta({16.0f, kBarHeight + 2.0f * kReach});
  for (const float end : {0.0f, 1.0f}) {
    sc::RectTransform& tip =
        addPlaced(pointer, end > 0.5f ? "TopTip" : "BottomTip", {{0.5f, end}, {0.0f, 0.0f}, {16.0f, kTipLength}});
    addRoundedPanel(tip, sc::Color::white(), 8.0f, 3.0f, Palette::kPanelBorder).setRaycastTarget(false);
  }
  return pointer;
}

MultiplierBar& addMultiplierBar(sc::World& world, sc::RectTransform& card) {
  sc::RectTransform& bar = addPlaced(card, "MultiplierBar", {{0.5f, 0.28f}, {0.0f, 0.0f}, {kBarWidth, kBarHeight}});
  MultiplierBar& multiplier = bar.gameObject().addComponent<MultiplierBar>();
  // Widths and labels come from the bar's own values, so a change there divides the bar anew. Five
  // values, for instance, would give 820 / 5 = 164 each: the section at index 2 would start at 328
  // and be 156 wide, the other 8 forming the gap.
  const float sectionWidth = kBarWidth / static_cast<float>(multiplier.sections.size());
  for (std::size_t i = 0; i < multiplier.sections.size(); ++i) {
    const int value = multiplier.sections[i];
    sc::RectTransform& section = addPlaced(
        bar, "Section", {{0.0f, 0.5f}, {sectionWidth * static_cast<float>(i), 0.0f}, {sectionWidth - 8.0f, kBarHeight}});
    addRoundedPanel(section, sectionColor(value), 24.0f).setRaycastTarget(false);
    addLabel(section, "Value", 60, sc::UiAlignment::Center).setText(std::to_string(value) + "x");
  }
  multiplier.pointer = addPointer(bar);
  multiplier.coinMultiplier = world.createObject("CoinMultiplier", &bar.transform())
                                  .addComponent<Gameplay::CoinMultiplierController>();
  return multiplier;
}

// Skip: the plain amount, without the video.
sc::Button& addSkipButton(sc::RectTransform& screen, RV_CohortLevelCompleteController& offer) {
  // In the button's width of 560 the word spans 24 to 284, the coin 300 to 370 and the amount 380
  // to 540. Widening one of them means moving its neighbours.
  sc::RectTransform& element =
      addPlaced(screen, "LevelCompleteSkipButton", {{0.5f, 0.255f}, {0.0f, 0.0f}, {560.0f, 130.0f}});
  addKitImage(element, "ButtonGrey");
  // Word, coin and amount side by side with room between them: a long word shrinks in its box.
  sc::RectTransform& word = addPlaced(element, "Word", {{0.0f, 0.5f}, {24.0f, 0.0f}, {260.0f, 110.0f}});
  fitOnOneLine(addTranslatedLabel(word, "Label", Keys::Skip, 52));
  sc::RectTransform& coin = addPlaced(element, "Coin", {{0.0f, 0.5f}, {300.0f, 0.0f}, {70.0f, 70.0f}});
  addKitImage(coin, "Coin").setRaycastTarget(false);
  sc::RectTransform& amount = addPlaced(element, "Amount", {{1.0f, 0.5f}, {-20.0f, 0.0f}, {160.0f, 110.0f}});
  offer.skipText = addLabel(amount, "Text", 52, sc::UiAlignment::Center);
  return element.gameObject().addComponent<sc::Button>();
}

}  // namespace

RV_CohortLevelCompleteController& buildLevelCompleteScreen(sc::World& world, sc::RectTransform& screens) {
  // The offer binds its buttons when created: only once the whole layout stands.
  sc::ConstructionScope scope(world);
  registerCoinTemplate(world);
  sc::RectTransform& holder = addOfferHolder(screens, "LevelCompleteOffer");
  RV_CohortLevelCompleteController& offer = holder.gameObject().addComponent<RV_CohortLevelCompleteController>();
  // Has to be the name the template was registered under, as the offer knows the coin by nothing
  // else.
  offer.coinTemplate = kCoinTemplate;

  sc::RectTransform& screen = addOfferBackdrop(holder, "LevelCompleteScreen");
  // Only the screen is hidden and shown. The offer sits on the holder, which stays active, so it
  // can still react while the screen is out of sight.
  offer.content = screen.gameObject();
  sc::RectTransform& title = addPlaced(screen, "Title", {{0.5f, 0.85f}, {0.0f, 0.0f}, {980.0f, 160.0f}});
  addTranslatedLabel(title, "Text", Keys::LevelComplete, 100, Palette::kGold);

  sc::RectTransform& card = addOfferCard(screen, {{0.5f, 0.6f}, {0.0f, 0.0f}, {940.0f, 520.0f}});
  offer.claimAmountText = addRewardRow(card);
  offer.multiplyAnimator = addMultiplierBar(world, card);

  // Takes the same place and size as the next button below, so showing both at once would put one
  // over the other.
  sc::Button& video = addKitButton(screen, "LevelCompleteVideoButton", "ButtonGreen",
                                   {{0.5f, 0.36f}, {0.0f, 0.0f}, {780.0f, 190.0f}}, 76);
  offer.requestVideoButton = video;
  addVideoMark(video);
  offer.claimMultiplyText = buttonLabel(video);
  offer.skipRewardButton = addSkipButton(screen, offer);
  offer.nextLevelButton = addTranslatedButton(screen, "LevelCompleteNextButton", "ButtonBlue",
                                              {{0.5f, 0.36f}, {0.0f, 0.0f}, {780.0f, 190.0f}}, Keys::Next, 76);

  // The rubbish mission's panel sits in the lower part of the screen.
  buildRubbishTaskPanel(world, addPlaced(screen, "RubbishTaskHolder", {{0.5f, 0.04f}, {0.0f, 0.0f}, {980.0f, 300.0f}}));
  // Hidden while the construction scope is still open, so the offer is created with its screen
  // already out of sight.
  screen.gameObject().setActive(false);
  return offer;
}

}  // namespace Brindle::UI
