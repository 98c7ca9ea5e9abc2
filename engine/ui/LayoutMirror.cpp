/*
 * Walks an element tree from the root down and reflects each element left for right in place. An
 * element's rectangle is changed first, then those of its components that have a horizontal sense,
 * then its children. A child without a RectTransform ends the walk on that branch, so elements
 * beneath it keep their layout.
 */
#include "engine/ui/LayoutMirror.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace sc {

namespace {

// Relies on alignments being numbered in rows of three: index 3 is in column 0 and becomes 5,
// while a middle column maps to itself.
UiAlignment mirrored(UiAlignment alignment) {
  const int index = static_cast<int>(alignment);
  const int column = index % 3;
  return static_cast<UiAlignment>(index - column + (2 - column));
}

void mirrorRect(RectTransform& rect) {
  const Vec2 min = rect.anchorMin();
  const Vec2 max = rect.anchorMax();
  const Vec2 position = rect.anchoredPosition();
  const Vec2 pivot = rect.pivot();
  // The old max gives the new min, so anchors 0 to 0.25 become 0.75 to 1 and stay in order.
  rect.setAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
  rect.setPivot({1.0f - pivot.x, pivot.y});
  rect.setAnchoredPosition({-position.x, position.y});
}

void mirrorVisuals(GameObject& object) {
  for (Text* text : object.getComponents<Text>()) text->setAlignment(mirrored(text->alignment()));
  for (Image* image : object.getComponents<Image>())
    if (image->type() == ImageType::Filled && image->fillMethod() == FillMethod::Horizontal)
      image->setFillOrigin(1 - image->fillOrigin());
  for (Slider* slider : object.getComponents<Slider>()) {
    if (slider->direction() == SliderDirection::LeftToRight)
      slider->setDirection(SliderDirection::RightToLeft);
    else if (slider->direction() == SliderDirection::RightToLeft)
      slider->setDirection(SliderDirection::LeftToRight);
  }
  for (HorizontalLayoutGroup* row : object.getComponents<HorizontalLayoutGroup>()) {
    LayoutPadding padding = row->padding();
    std::swap(padding.left, padding.right);
    row->setPadding(padding);
    row->setChildAlignment(mirrored(row->childAlignment()));
    // Toggled rather than set, so that a second mirroring restores the row.
    row->setReversed(!row->reversed());
  }
}

}  // namespace

void mirrorHorizontally(RectTransform& root) {
  mirrorRect(root);
  mirrorVisuals(root.gameObject());
  for (Transform* child : root.transform().children())
    if (RectTransform* rect = child->gameObject().getComponent<RectTransform>()) mirrorHorizontally(*rect);
}

}  // namespace sc
