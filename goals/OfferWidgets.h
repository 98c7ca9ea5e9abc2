#pragma once
// Pieces shared by the level-end offers' layouts: the dimmed backdrop that holds a shown offer,
// its card, translated labels and buttons. Canvas units of the 1080 x 1920 reference.

#include "ui/widgets/ScreenWidgets.h"

#include <string>
#include <string_view>

namespace sc {
class Button;
class GameObject;
class RectTransform;
class Text;
class World;
}  // namespace sc

namespace Brindle::UI {

// An always-active holder for an offer's controller, filling the layer.
sc::RectTransform& addOfferHolder(sc::RectTransform& layer, std::string name);
// The shown part: a dimmed backdrop over the whole layer that keeps touches from the level.
sc::RectTransform& addOfferBackdrop(sc::RectTransform& holder, std::string name);
sc::RectTransform& addOfferCard(sc::RectTransform& parent, const Placement& placement);
// A label whose text follows the language: the key's translation.
sc::Text& addTranslatedLabel(sc::RectTransform& parent, std::string name, std::string_view key, int fontSize,
                             sc::Color color = Palette::kText);
sc::Button& addTranslatedButton(sc::RectTransform& parent, std::string name, std::string_view spriteName,
                                const Placement& placement, std::string_view key, int fontSize);
// The label addKitButton gave the button.
sc::Text* buttonLabel(sc::Button& button);

}  // namespace Brindle::UI
