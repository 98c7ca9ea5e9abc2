/*
 * Builds UI elements in layers of helpers: addPlaced and addStretched create the rectangles, and
 * the other builders put images, text or buttons on them. addKitButton joins these into a whole
 * button, and addVideoMark later alters such a button by finding its label by name. Apart from the
 * table of kit pieces, the helpers share no state, and the references they return let callers
 * adjust the result.
 */
#include "ui/widgets/ScreenWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/gl/UiRoundedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace Brindle::UI {

namespace {

// The border is one width used for all four sides; zero marks a piece that is drawn whole instead
// of sliced.
struct KitPiece {
  std::string_view name;
  sc::Vec2 size;
  float border;
};

// The sizes and nine-slice borders the art kit paints its pieces with (assets/ui/skin.json).
constexpr std::array<KitPiece, 15> kKitPieces{{
    {"ButtonGreen", {192.0f, 96.0f}, 36.0f},  {"ButtonBlue", {192.0f, 96.0f}, 36.0f},
    {"ButtonOrange", {192.0f, 96.0f}, 36.0f}, {"ButtonRed", {192.0f, 96.0f}, 36.0f},
    {"ButtonPurple", {192.0f, 96.0f}, 36.0f}, {"ButtonGrey", {192.0f, 96.0f}, 36.0f},
    {"ButtonWhite", {192.0f, 96.0f}, 36.0f},  {"Panel", {256.0f, 256.0f}, 56.0f},
    {"Bin", {256.0f, 256.0f}, 0.0f},          {"Coin", {96.0f, 96.0f}, 0.0f},
    {"HandPointer", {128.0f, 128.0f}, 0.0f},  {"ProgressBack", {128.0f, 48.0f}, 22.0f},
    {"ProgressFill", {128.0f, 48.0f}, 22.0f}, {"Star", {1024.0f, 1024.0f}, 0.0f},
    {"Lock", {256.0f, 256.0f}, 0.0f},
}};

// The video badge: its side as a share of the button's height, where it stands, the gap to the label.
constexpr float kVideoMarkShare = 0.56f;
// Measured from the button's left edge to the badge, and used again when the label is moved.
constexpr float kVideoMarkInset = 26.0f;
constexpr float kVideoMarkGap = 10.0f;
constexpr sc::Color kVideoMarkFill{0.09f, 0.16f, 0.30f, 0.85f};

}  // namespace

sc::UiSprite kitSprite(std::string_view name) {
  sc::UiSprite sprite;
  sprite.name = "ui/" + std::string(name);
  // A name outside the table still gets its path but keeps UiSprite's default size and border, and
  // no error is raised. A new kit piece therefore needs a row here too.
  for (const KitPiece& piece : kKitPieces)
    if (piece.name == name) {
      sprite.size = piece.size;
      sprite.border = sc::Vec4(piece.border);
    }
  return sprite;
}

sc::RectTransform& addPlaced(sc::RectTransform& parent, std::string name, const Placement& placement) {
  sc::RectTransform& element = parent.addChild(std::move(name));
  element.setAnchors(placement.anchor, placement.anchor);
  // With the pivot equal to the anchor, the offset counts from the matching edge or corner. An
  // anchor of {0, 0.5} and an offset of {26, 0} put the element's left edge 26 units inside the
  // parent's.
  element.setPivot(placement.anchor);
  element.setSizeDelta(placement.size);
  element.setAnchoredPosition(placement.offset);
  return element;
}

sc::RectTransform& addStretched(sc::RectTransform& parent, std::string name, float margin) {
  sc::RectTransform& element = parent.addChild(std::move(name));
  element.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The anchors span the parent, so these offsets are insets from its corners, and the maximum one
  // must be negative to point inwards. A margin of 24 in a 192 x 96 parent leaves 144 x 48.
  element.setOffsetMin(sc::Vec2(margin));
  element.setOffsetMax(sc::Vec2(-margin));
  return element;
}

// The Image carries the fill, while the UiRoundedPanel on the same object carries the corners and
// border. The Image is returned so that callers can go on to set such things as its raycast
// target.
sc::Image& addRoundedPanel(sc::RectTransform& element, sc::Color fill, float cornerRadius, float borderWidth,
                           sc::Color borderColor) {
  sc::Image& image = element.gameObject().addComponent<sc::Image>();
  image.setColor(fill);
  sc::UiRoundedPanel& look = element.gameObject().addComponent<sc::UiRoundedPanel>();
  look.setCornerRadius(cornerRadius);
  look.setBorderWidth(borderWidth);
  look.setBorderColor(borderColor);
  look.setSoftness(1.5f);
  return image;
}

sc::Image& addKitImage(sc::RectTransform& element, std::string_view spriteName) {
  sc::Image& image = element.gameObject().addComponent<sc::Image>();
  image.setSprite(kitSprite(spriteName));
  // Slicing depends on the table's border: "ButtonGreen" with 36 is sliced, "Coin" with 0 keeps
  // the default image type.
  if (image.sprite().border != sc::Vec4(0.0f)) image.setType(sc::ImageType::Sliced);
  return image;
}

sc::Text& addLabel(sc::RectTransform& parent, std::string name, int fontSize, sc::UiAlignment alignment,
                   float margin) {
  sc::RectTransform& element = addStretched(parent, std::move(name), margin);
  sc::Text& text = element.gameObject().addComponent<sc::Text>();
  text.setFontSize(fontSize);
  text.setAlignment(alignment);
  text.setColor(Palette::kText);
  return text;
}

sc::Text& fitOnOneLine(sc::Text& label) {
  label.setWraps(false);
  // The smallest size is half the current one, so the font size must be set before this call. Size
  // 41 may shrink to 20, and the lower bound of 1 keeps size 1 from giving 0.
  label.setBestFit(true, std::max(label.fontSize() / 2, 1));
  return label;
}

sc::Button& addKitButton(sc::RectTransform& parent, std::string name, std::string_view spriteName,
                         const Placement& placement, int fontSize) {
  sc::RectTransform& element = addPlaced(parent, std::move(name), placement);
  addKitImage(element, spriteName);
  // The child's name matters: addVideoMark looks for "Label" to move it.
  fitOnOneLine(addLabel(element, "Label", fontSize, sc::UiAlignment::Center, 24.0f));
  return element.gameObject().addComponent<sc::Button>();
}

// Call it once for a button, after its size is set: the badge is measured here only, and a second
// call would add a second badge.
void addVideoMark(sc::Button& button) {
  auto* rect = button.gameObject().getComponent<sc::RectTransform>();
  if (!rect) return;
  // A button 100 high gets a badge of 56, which spans 26 to 82 from the left edge, so the label
  // then starts at 92.
  const float side = rect->size().y * kVideoMarkShare;
  sc::RectTransform& badge = addPlaced(*rect, "VideoMark", {{0.0f, 0.5f}, {kVideoMarkInset, 0.0f}, {side, side}});
  // A radius of half the side turns the square into a circle. Neither the badge nor its sign is a
  // raycast target, so a press there is left to the button.
  addRoundedPanel(badge, kVideoMarkFill, side * 0.5f).setRaycastTarget(false);
  sc::Text& play = addLabel(badge, "Play", static_cast<int>(side * 0.5f), sc::UiAlignment::Center);
  play.setText("\u25B6");
  play.setRaycastTarget(false);
  if (sc::Transform* label = rect->transform().find("Label"))
    if (auto* labelRect = label->gameObject().getComponent<sc::RectTransform>())
      labelRect->setOffsetMin({kVideoMarkInset + side + kVideoMarkGap, labelRect->offsetMin().y});
}

}  // namespace Brindle::UI
