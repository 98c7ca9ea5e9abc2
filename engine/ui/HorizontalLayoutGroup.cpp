/*
 * Lays out a group's children as one row in three steps: collect a slot for each usable child,
 * share out spare width, then place the slots from left to right. Each slot keeps the child's size
 * apart from the room it gets, so a child can be aligned inside a wider slot. Nothing is kept
 * between passes, so settings and child changes count from the next layoutNow().
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace sc {

namespace {

struct Slot {
  RectTransform* element;
  Vec2 size;
  float width;  // the room the row gives it, at least its own width
};

// Puts the element's rectangle at (left, top) below and right of the parent's top-left corner.
void place(RectTransform& element, float left, float top, Vec2 size) {
  const Vec2 topLeft{0.0f, 1.0f};
  const Vec2 pivot = element.pivot();
  // Anchored positions count upwards from the top-left anchor, hence the negative y. Example: left
  // 10, top 20, size 100x40 and a centred pivot give (60, -40).
  const Vec2 position{left + size.x * pivot.x, -top - size.y * (1.0f - pivot.y)};
  // A settled row is laid out again every frame: nothing to move.
  if (element.isPlacedAs(topLeft, topLeft, size, position)) return;
  element.setAnchors(topLeft, topLeft);
  element.setSizeDelta(size);
  element.setAnchoredPosition(position);
}

}  // namespace

void HorizontalLayoutGroup::setControlChildSize(bool width, bool height) {
  controlWidth_ = width;
  controlHeight_ = height;
}

void HorizontalLayoutGroup::setChildForceExpand(bool width, bool height) {
  expandWidth_ = width;
  expandHeight_ = height;
}

Vec2 HorizontalLayoutGroup::preferredSizeOf(const RectTransform& element) {
  const Image* image = element.gameObject().getComponent<Image>();
  return image ? image->sprite().size : Vec2(0.0f);
}

void HorizontalLayoutGroup::layoutNow() {
  RectTransform* self = gameObject().getComponent<RectTransform>();
  if (!self) return;
  const Vec2 inner = glm::max(self->size() - Vec2(padding_.left + padding_.right, padding_.top + padding_.bottom),
                              Vec2(0.0f));

  std::vector<Slot> row;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    RectTransform* element = object.getComponent<RectTransform>();
    // Looks only at the child's own active flag, so an inactive parent does not empty the row.
    if (!element || !object.activeSelf() || object.isDestroyPending()) continue;
    const Vec2 preferred = preferredSizeOf(*element);
    const Vec2 current = element->size();
    Vec2 size{controlWidth_ ? preferred.x : current.x, current.y};
    // Height expansion works only together with height control; alone it changes nothing.
    if (controlHeight_) size.y = expandHeight_ ? inner.y : preferred.y;
    row.push_back({element, size, size.x});
  }
  // Must come before the spacing sum: size() - 1 is unsigned and would wrap round for an empty
  // row.
  if (row.empty()) return;
  if (reversed_) std::reverse(row.begin(), row.end());

  float rowWidth = spacing_ * static_cast<float>(row.size() - 1);
  for (const Slot& slot : row) rowWidth += slot.width;
  // Rows are widened but never shrunk. Example: three children of 100 with spacing 10 take 320; an
  // inner width of 380 leaves 60, so each slot grows by 20 to 120.
  if (expandWidth_ && rowWidth < inner.x) {
    const float share = (inner.x - rowWidth) / static_cast<float>(row.size());
    for (Slot& slot : row) {
      slot.width += share;
      if (controlWidth_) slot.size.x += share;
    }
    rowWidth = inner.x;
  }

  const Vec2 alignment = alignmentFromTopLeft(alignment_);
  // A row that is too wide makes the difference negative: with a factor of 0.5, one 40 too wide
  // starts 20 before the padding edge.
  float left = padding_.left + (inner.x - rowWidth) * alignment.x;
  for (const Slot& slot : row) {
    const float x = left + (slot.width - slot.size.x) * alignment.x;
    const float top = padding_.top + (inner.y - slot.size.y) * alignment.y;
    place(*slot.element, x, top, slot.size);
    left += slot.width + spacing_;
  }
}

}  // namespace sc
