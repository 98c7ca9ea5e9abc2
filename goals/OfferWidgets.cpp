/*
 * Builds the nested pieces of an offer: a stretched holder, a stretched backdrop inside it and a
 * placed card inside that. The holder and backdrop are separate objects so that hiding the
 * backdrop leaves the controller on the holder active. Labels and buttons get their translation at
 * once, plus a Translator that carries the key.
 */
#include "goals/OfferWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/Localization.h"
#include "ui/localization/Translator.h"

namespace Brindle::UI {

namespace {
constexpr float kCardCorner = 56.0f;
constexpr float kCardBorder = 6.0f;
}  // namespace

sc::RectTransform& addOfferHolder(sc::RectTransform& layer, std::string name) {
  return addStretched(layer, std::move(name));
}

sc::RectTransform& addOfferBackdrop(sc::RectTransform& holder, std::string name) {
  sc::RectTransform& backdrop = addStretched(holder, std::move(name));
  // An Image without a sprite set here, only tinted: it dims what lies behind the card.
  backdrop.gameObject().addComponent<sc::Image>().setColor(Palette::kShade);
  return backdrop;
}

sc::RectTransform& addOfferCard(sc::RectTransform& parent, const Placement& placement) {
  sc::RectTransform& card = addPlaced(parent, "Card", placement);
  addRoundedPanel(card, Palette::kCard, kCardCorner, kCardBorder);
  return card;
}

sc::Text& addTranslatedLabel(sc::RectTransform& parent, std::string name, std::string_view key, int fontSize,
                             sc::Color color) {
  sc::Text& label = addLabel(parent, std::move(name), fontSize, sc::UiAlignment::Center);
  label.setColor(color);
  // Set right away, so the label has its text before the Translator does anything.
  label.setText(Kestrel::Distribution::Localization::GetTranslation(key));
  auto& translator = label.gameObject().addComponent<Kestrel::Distribution::Translator>();
  // The key arrives as a view; the Translator gets a string of its own, so the caller's characters
  // need not outlive this call.
  translator.key = std::string(key);
  return label;
}

sc::Button& addTranslatedButton(sc::RectTransform& parent, std::string name, std::string_view spriteName,
                                const Placement& placement, std::string_view key, int fontSize) {
  sc::Button& button = addKitButton(parent, std::move(name), spriteName, placement, fontSize);
  // A button without a label is returned as it is, with neither text nor Translator.
  if (sc::Text* label = buttonLabel(button)) {
    label->setText(Kestrel::Distribution::Localization::GetTranslation(key));
    auto& translator = label->gameObject().addComponent<Kestrel::Distribution::Translator>();
    translator.key = std::string(key);
  }
  return button;
}

sc::Text* buttonLabel(sc::Button& button) { return button.gameObject().getComponentInChildren<sc::Text>(true); }

}  // namespace Brindle::UI
