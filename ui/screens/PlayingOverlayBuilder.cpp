/*
 * Builds the energy bar and two hints inside one stretched overlay. The bar's pieces are made
 * first and then handed to an EnergyBar component. Both hints come from addHint, which places a
 * translated caption and an optional hand around a common anchor and leaves the result switched
 * off. Only the hints are returned, since UIController shows and hides them by reference.
 */
#include "ui/screens/PlayingOverlayBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "fisherman/EnergyBar.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/widgets/HandHint.h"
#include "ui/widgets/ScreenWidgets.h"

#include <string>
#include <string_view>

namespace Brindle::UI {

namespace {

namespace LocKeys = Kestrel::Distribution::LocKeys;

constexpr sc::Vec2 kEnergyBarSize{600.0f, 64.0f};
constexpr float kEnergyBarY = 200.0f;  // above the fisherman, clear of the footer
constexpr sc::Color kEnergyFill{0.36f, 0.86f, 0.42f, 1.0f};

void addEnergyBar(sc::RectTransform& overlay) {
  sc::RectTransform& bar = addPlaced(overlay, "EnergyBar", {{0.5f, 0.0f}, {30.0f, kEnergyBarY}, kEnergyBarSize});
  sc::Image& back = addKitImage(bar, "ProgressBack");
  // Turned off on the bar's pictures so that a drag starting over them still reaches what lies
  // below.
  back.setRaycastTarget(false);

  sc::RectTransform& fillArea = addStretched(bar, "FillArea", 6.0f);
  // The fill has a parent of its own, so its extent is measured within that area and not across
  // the whole back picture.
  sc::RectTransform& fill = addStretched(fillArea, "Fill");
  sc::Image& fillImage = addKitImage(fill, "ProgressFill");
  fillImage.setColor(kEnergyFill);
  fillImage.setRaycastTarget(false);

  sc::Slider& slider = bar.gameObject().addComponent<sc::Slider>();
  slider.setFillRect(&fill);
  // The slider only displays energy; the player must not be able to drag it.
  slider.setInteractable(false);
  // Starts full, and does so without raising a change event while the bar is still being put
  // together.
  slider.setValueWithoutNotify(1.0f);

  // The two icons hang outside opposite ends of the bar: 70 to the left of its left end and 70 to
  // the right of its right end.
  sc::RectTransform& bolt = addPlaced(bar, "EnergyIcon", {{0.0f, 0.5f}, {-70.0f, 0.0f}, {88.0f, 88.0f}});
  addRoundedPanel(bolt, Palette::kPanel, 44.0f, 4.0f).setRaycastTarget(false);
  sc::Text& glyph = addLabel(bolt, "Glyph", 54, sc::UiAlignment::Center);
  glyph.setText("\u26A1");
  glyph.setColor(Palette::kGold);

  sc::RectTransform& danger = addPlaced(bar, "DangerIcon", {{1.0f, 0.5f}, {70.0f, 0.0f}, {80.0f, 80.0f}});
  addRoundedPanel(danger, sc::Color{0.90f, 0.22f, 0.18f, 1.0f}, 40.0f, 4.0f, Palette::kText).setRaycastTarget(false);
  addLabel(danger, "Mark", 56, sc::UiAlignment::Center).setText("!");

  EnergyBar& energy = bar.gameObject().addComponent<EnergyBar>();
  // Wired last, when the slider, the danger icon and the fill image all exist.
  energy._slider = slider;
  energy._dangerIcon = danger.transform();
  energy.fillImage = fillImage;
}

// With a hand, the hint presses and holds; without, it is its caption only.
HandHint& addHint(sc::RectTransform& overlay, std::string name, std::string_view key, sc::Vec2 handAnchor,
                  float captionRise, bool withHand) {
  sc::RectTransform& area = addStretched(overlay, std::move(name));
  // A positive rise puts the caption above the anchor, a negative one below it: the pull hint uses
  // 210, the aim hint -560.
  sc::RectTransform& caption = addPlaced(area, "Caption", {handAnchor, {0.0f, captionRise}, {860.0f, 130.0f}});
  addRoundedPanel(caption, Palette::kPanel, 36.0f, 4.0f).setRaycastTarget(false);
  sc::Text& text = addLabel(caption, "CaptionText", 48, sc::UiAlignment::Center, 20.0f);
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key = std::string(key);

  // Stays null for a hint that is its caption only, and the HandHint is given that null.
  sc::Transform* hand = nullptr;
  if (withHand) {
    // Shares the caption's anchor, so moving the anchor moves both together.
    sc::RectTransform& picture = addPlaced(area, "Hand", {handAnchor, {40.0f, -60.0f}, {190.0f, 190.0f}});
    addKitImage(picture, "HandPointer").setRaycastTarget(false);
    hand = &picture.transform();
  }
  // Made after its hand: it takes the hand's resting place when created.
  HandHint& hint = area.gameObject().addComponent<HandHint>();
  hint.hand = hand;
  // Switching off the area hides caption and hand at once, so neither has to be tracked
  // separately.
  area.gameObject().setActive(false);
  return hint;
}

}  // namespace

PlayingOverlayParts buildPlayingOverlay(sc::RectTransform& overlayLayer) {
  sc::RectTransform& overlay = addStretched(overlayLayer, "PlayingOverlay");
  addEnergyBar(overlay);
  PlayingOverlayParts parts;
  // The level's Tutorial hand shows the aiming drag over the water, from the fisherman to the
  // fish: the caption stands on the beach below, out of its way.
  parts.aimHint = addHint(overlay, "AimHint", LocKeys::AimHint, {0.5f, 0.5f}, -560.0f, false);
  parts.pullHint = addHint(overlay, "PullHint", LocKeys::PullHint, {0.5f, 0.46f}, 210.0f, true);
  return parts;
}

}  // namespace Brindle::UI
