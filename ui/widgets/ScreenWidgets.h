#pragma once
// The pieces the game's screens are built from: placed rectangles, rounded panels, the art kit's
// sprites, labels and buttons. Sizes and positions are canvas units of the 1080 x 1920 reference.

#include "engine/math/Types.h"
#include "engine/ui/UiAlignment.h"
#include "engine/ui/UiSprite.h"

#include <string>
#include <string_view>

namespace sc {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace sc

namespace Brindle::UI {

// Where an element sits in its parent: both anchors at one point of the parent, the element's
// pivot at that same point, moved by offset.
struct Placement {
  sc::Vec2 anchor{0.5f, 0.5f};
  sc::Vec2 offset{0.0f, 0.0f};
  sc::Vec2 size{100.0f, 100.0f};
};

namespace Palette {
inline constexpr sc::Color kPanel{0.07f, 0.17f, 0.29f, 0.82f};
// The panel's look, opaque: a popup's card hides what lies under it.
inline constexpr sc::Color kCard{0.06f, 0.15f, 0.27f, 1.0f};
inline constexpr sc::Color kPanelBorder{1.0f, 0.84f, 0.36f, 1.0f};
inline constexpr sc::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr sc::Color kGold{1.0f, 0.83f, 0.30f, 1.0f};
inline constexpr sc::Color kShade{0.03f, 0.08f, 0.15f, 0.55f};
}  // namespace Palette

// A sprite of the art kit (assets/ui/<name>.png): "ButtonGreen", "Coin", "HandPointer", ...
sc::UiSprite kitSprite(std::string_view name);

sc::RectTransform& addPlaced(sc::RectTransform& parent, std::string name, const Placement& placement);
// Fills the parent, inset by margin on every side.
sc::RectTransform& addStretched(sc::RectTransform& parent, std::string name, float margin = 0.0f);
sc::Image& addRoundedPanel(sc::RectTransform& element, sc::Color fill, float cornerRadius, float borderWidth = 0.0f,
                           sc::Color borderColor = Palette::kPanelBorder);
sc::Image& addKitImage(sc::RectTransform& element, std::string_view spriteName);
// A label that fills its parent, inset by margin.
sc::Text& addLabel(sc::RectTransform& parent, std::string name, int fontSize, sc::UiAlignment alignment,
                   float margin = 0.0f);
// Keeps a label on one line, shrinking it (to half its size at most) where the translation is too
// long: a button's word is never wrapped or broken inside.
sc::Text& fitOnOneLine(sc::Text& label);
// A sliced kit button with a centred one-line label; the object's name is what scripts tap.
sc::Button& addKitButton(sc::RectTransform& parent, std::string name, std::string_view spriteName,
                         const Placement& placement, int fontSize);
// Marks a button that plays a video: a play sign on a round badge at the button's start, its label
// moved clear of it.
void addVideoMark(sc::Button& button);

}  // namespace Brindle::UI
