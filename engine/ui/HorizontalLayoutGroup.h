#pragma once
// Lines up the active children of its element from left to right, inside the padding and with
// spacing between them. Children are anchored to the group's top-left corner and keep their
// pivots. Per axis:
//   control child size   the group sets the child's size: its preferred size (an Image's sprite
//                        size, else 0), plus its share of the free width when expanding; with
//                        height expansion, the full inner height
//   child force expand   the free width is shared out equally between the children's slots
// Children that do not fill their slot, and a row narrower than the inner width, are placed by
// childAlignment. A reversed group lines them up from right to left (a mirrored layout for a
// right-to-left language), the first child rightmost. The UiEventSystem lays out every group each frame before routing touches;
// layoutNow() does it at once.

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/ui/UiAlignment.h"

namespace sc {

class RectTransform;

struct LayoutPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class HorizontalLayoutGroup final : public Component {
 public:
  float spacing() const { return spacing_; }
  void setSpacing(float spacing) { spacing_ = spacing; }
  const LayoutPadding& padding() const { return padding_; }
  void setPadding(const LayoutPadding& padding) { padding_ = padding; }
  UiAlignment childAlignment() const { return alignment_; }
  void setChildAlignment(UiAlignment alignment) { alignment_ = alignment; }

  bool controlsChildWidth() const { return controlWidth_; }
  bool controlsChildHeight() const { return controlHeight_; }
  void setControlChildSize(bool width, bool height);
  bool expandsChildWidth() const { return expandWidth_; }
  bool expandsChildHeight() const { return expandHeight_; }
  void setChildForceExpand(bool width, bool height);
  bool reversed() const { return reversed_; }
  void setReversed(bool reversed) { reversed_ = reversed; }

  void layoutNow();

  static Vec2 preferredSizeOf(const RectTransform& element);

 private:
  float spacing_ = 0.0f;
  LayoutPadding padding_;
  UiAlignment alignment_ = UiAlignment::TopLeft;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  bool expandWidth_ = false;
  bool expandHeight_ = false;
  bool reversed_ = false;
};

}  // namespace sc
