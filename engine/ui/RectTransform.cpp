/*
 * Works out where an element sits from its anchors, pivot and sizeDelta, while the position itself
 * is stored only in the Transform. Setters refuse non-finite input, then rewrite the local
 * position so that the anchored position holds. Queries of position first run syncWithParent,
 * which goes up the parent chain and moves each element by however much its anchor reference point
 * has shifted. Sizes are cached behind a stamp with a version shared by all rectangles, so code
 * that changes a size input must call noteLayoutChange.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace sc {

namespace {

bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool acceptable(Vec2 v, const char* what, const GameObject& object) {
  if (isFinite(v)) return true;
  log::warn("warning: {} of \"{}\" is not a finite number; kept the old value", what, object.name());
  return false;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

RectTransform& RectTransform::ensureOn(GameObject& object) {
  if (RectTransform* existing = object.getComponent<RectTransform>()) return *existing;
  return object.addComponent<RectTransform>();
}

RectTransform& RectTransform::addChild(std::string name) {
  GameObject& child = world().createObject(std::move(name), &transform());
  return ensureOn(child);
}

// Replaces the x and y the Transform had before; z is kept.
void RectTransform::onAttached() {
  // A new element starts with anchored position zero.
  setPositionFromAnchoredPosition({0.0f, 0.0f});
}

// Looks at the direct parent only: below an object without a RectTransform, an element counts as a
// root, with a zero reference point and a zero parent size.
RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // Goes on to the top after a hit, so that an outer canvas replaces a nested one.
  for (Transform* t = &transform(); t; t = t->parent())
    if (Canvas* canvas = t->gameObject().getComponent<Canvas>()) found = canvas;
  return found;
}

void RectTransform::syncWithParent() const {
  RectTransform* parent = parentRect();
  if (!parent) {
    if (Canvas* canvas = gameObject().getComponent<Canvas>()) canvas->fitToScreen();
    syncedParent_ = Handle{};
    syncedAnchorReference_ = {0.0f, 0.0f};
    return;
  }
  // The parent comes first, because the reference point below is taken from its rectangle.
  parent->syncWithParent();
  const Vec2 reference = anchorReference();
  // Drift counts only under the same parent. After a move to another parent the local position is
  // left alone and the new reference is just recorded. Example: a parent with a centred pivot
  // widens from 100 to 200; for a child anchored at x = 1 the reference goes from 50 to 100, so
  // the child moves right by 50.
  if (parent->handle() == syncedParent_ && reference != syncedAnchorReference_) {
    const Vec2 drift = reference - syncedAnchorReference_;
    transform().setLocalPosition(transform().localPosition() + Vec3(drift, 0.0f));
  }
  syncedParent_ = parent->handle();
  syncedAnchorReference_ = reference;
}

Vec2 RectTransform::parentSize() const {
  RectTransform* parent = parentRect();
  return parent ? parent->size() : Vec2(0.0f);
}

Vec2 RectTransform::anchorReference() const {
  RectTransform* parent = parentRect();
  if (!parent) return {0.0f, 0.0f};
  const Rect parentRectangle = parent->rect();
  const Vec2 parentExtent{parentRectangle.width, parentRectangle.height};
  // With separate anchors the pivot picks the point between them. For a parent 200 wide with a
  // centred pivot, anchors 0.5 to 1 and pivot 0.5 give -100 + 200 * 0.75 = 50.
  return parentRectangle.min() + parentExtent * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::setPositionFromAnchoredPosition(Vec2 position) const {
  RectTransform* parent = parentRect();
  if (parent) parent->syncWithParent();
  const Vec2 reference = anchorReference();
  const float z = transform().localPosition().z;
  transform().setLocalPosition(Vec3(reference + position, z));
  // Recording the reference used here keeps the next sync from taking it for drift and moving the
  // element again.
  syncedParent_ = parent ? parent->handle() : Handle{};
  syncedAnchorReference_ = reference;
}

template <typename Change>
void RectTransform::keepingAnchoredPosition(Change change) {
  // Reading this also syncs, so a pending shift of the parent is settled under the old anchors and
  // pivot.
  const Vec2 kept = anchoredPosition();
  const SizeInputs before = sizeInputs();
  change();
  // A layout group sets the same anchors and size every frame: only a real change drops the
  // cached sizes.
  if (sizeInputs() != before) noteLayoutChange();
  setPositionFromAnchoredPosition(kept);
}

void RectTransform::setAnchorMin(Vec2 anchor) { setAnchors(anchor, anchorMax_); }
void RectTransform::setAnchorMax(Vec2 anchor) { setAnchors(anchorMin_, anchor); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  // Both anchors are checked before either is stored, so a refused call changes neither.
  if (!acceptable(min, "anchorMin", gameObject()) || !acceptable(max, "anchorMax", gameObject())) return;
  keepingAnchoredPosition([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::setPivot(Vec2 pivot) {
  if (!acceptable(pivot, "pivot", gameObject())) return;
  keepingAnchoredPosition([&] { pivot_ = pivot; });
}

void RectTransform::setSizeDelta(Vec2 sizeDelta) {
  if (!acceptable(sizeDelta, "sizeDelta", gameObject())) return;
  keepingAnchoredPosition([&] { sizeDelta_ = sizeDelta; });
}

Vec2 RectTransform::anchoredPosition() const {
  syncWithParent();
  return Vec2(transform().localPosition()) - syncedAnchorReference_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  if (!acceptable(position, "anchoredPosition", gameObject())) return;
  setPositionFromAnchoredPosition(position);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1.0f) - pivot_); }

void RectTransform::setOffsetMin(Vec2 offset) {
  if (!acceptable(offset, "offsetMin", gameObject())) return;
  const Vec2 change = offset - offsetMin();
  // The upper-right corner must stay put, so the pivot takes only part of the move. With pivot
  // 0.5, size delta 100 and position 0, raising the offset from -50 to -30 gives position 10 and
  // size delta 80; offsetMax is still 10 + 40 = 50.
  const Vec2 position = anchoredPosition() + change * (Vec2(1.0f) - pivot_);
  sizeDelta_ -= change;
  noteLayoutChange();
  setPositionFromAnchoredPosition(position);
}

void RectTransform::setOffsetMax(Vec2 offset) {
  if (!acceptable(offset, "offsetMax", gameObject())) return;
  const Vec2 change = offset - offsetMax();
  // The counterpart of setOffsetMin: the lower-left corner stays, so the pivot moves by its own
  // fraction of the change.
  const Vec2 position = anchoredPosition() + change * pivot_;
  sizeDelta_ += change;
  noteLayoutChange();
  setPositionFromAnchoredPosition(position);
}

bool RectTransform::isPlacedAs(Vec2 min, Vec2 max, Vec2 sizeDelta, Vec2 position) const {
  if (!isFinite(min) || !isFinite(max) || !isFinite(sizeDelta) || !isFinite(position)) return false;
  // The pivot is not compared, as none is passed in.
  if (sizeInputs() != SizeInputs{std::bit_cast<Bits>(min), std::bit_cast<Bits>(max), std::bit_cast<Bits>(sizeDelta)})
    return false;
  syncWithParent();
  // Where setAnchoredPosition would put it, to the bit.
  return std::bit_cast<Bits>(Vec2(transform().localPosition())) == std::bit_cast<Bits>(syncedAnchorReference_ + position);
}

RectTransform::SizeInputs RectTransform::sizeInputs() const {
  return {std::bit_cast<Bits>(anchorMin_), std::bit_cast<Bits>(anchorMax_),
          std::bit_cast<Bits>(sizeDelta_)};
}

// The layout version is shared, so a change to one rectangle outdates the cached sizes of all,
// including children that stretch with it.
RectTransform::SizeStamp RectTransform::currentSizeStamp() const {
  return {layoutVersion_, GameObject::hierarchyVersion(), world().input().screenSize()};
}

Vec2 RectTransform::size() const {
  if (!parentRect()) {
    syncWithParent();  // a canvas sizes itself to the screen here
    return sizeDelta_;
  }
  if (sizeStamp_ == currentSizeStamp()) return size_;
  // A parent 200 wide, anchors 0 to 1 and a size delta of -20 give a width of 180.
  size_ = parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
  // Taken after the parents' sizes: a canvas may have just fitted itself to a new screen.
  sizeStamp_ = currentSizeStamp();
  return size_;
}

void RectTransform::setSize(Vec2 size) {
  if (!acceptable(size, "size", gameObject())) return;
  // The inverse of size(): with anchors 0 to 1 in a parent 200 wide, a width of 50 is stored as
  // -150.
  setSizeDelta(size - parentSize() * (anchorMax_ - anchorMin_));
}

Rect RectTransform::rect() const {
  const Vec2 extent = size();
  const Vec2 lowerLeft = -pivot_ * extent;
  return {lowerLeft.x, lowerLeft.y, extent.x, extent.y};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  // Must precede the walk below, which reads local positions directly.
  syncWithParent();
  const Rect r = rect();
  std::array<Vec3, 4> corners{Vec3(r.x, r.y, 0.0f), Vec3(r.x, r.y + r.height, 0.0f),
                              Vec3(r.x + r.width, r.y + r.height, 0.0f), Vec3(r.x + r.width, r.y, 0.0f)};
  // Transform::transformPoint's steps, one walk up the chain for all four corners.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (Vec3& corner : corners) corner = t->localRotation() * (t->localScale() * corner) + t->localPosition();
  return corners;
}

namespace {

Rect boundsOf(const std::array<Vec2, 4>& points) {
  Vec2 lo = points[0], hi = points[0];
  for (const Vec2& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

Rect RectTransform::screenRect() const {
  const auto corners = worldCorners();
  return boundsOf({Vec2(corners[0]), Vec2(corners[1]), Vec2(corners[2]), Vec2(corners[3])});
}

Rect RectTransform::canvasRect() const {
  const auto corners = worldCorners();
  Canvas* canvas = rootCanvas();
  if (!canvas) return screenRect();
  const Transform& space = canvas->transform();
  const Vec2 halfCanvas = canvas->size() * 0.5f;
  std::array<Vec2, 4> local;
  // Canvas space starts at the canvas's pivot; adding half its size moves the origin to the
  // lower-left corner for a centred pivot.
  for (std::size_t i = 0; i < corners.size(); ++i) local[i] = Vec2(space.inverseTransformPoint(corners[i])) + halfCanvas;
  return boundsOf(local);
}

bool RectTransform::contains(Vec2 screenPoint) const {
  const auto corners = worldCorners();
  const std::array<Vec2, 4> quad{Vec2(corners[0]), Vec2(corners[1]), Vec2(corners[2]), Vec2(corners[3])};
  const float doubledArea = cross(quad[1] - quad[0], quad[2] - quad[0]) + cross(quad[2] - quad[0], quad[3] - quad[0]);
  // Without this, a rectangle collapsed to a point would contain every point, since all the cross
  // products below would be zero.
  if (std::abs(doubledArea) < 1e-6f) return false;
  // Inside a convex quad: on the same side of every edge (either winding, mirrored scales flip it).
  bool anyPositive = false, anyNegative = false;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    // Zero means on the edge's line and sets neither flag, so points on the border count as
    // inside.
    const float side = cross(quad[(i + 1) % 4] - quad[i], screenPoint - quad[i]);
    anyPositive = anyPositive || side > 0.0f;
    anyNegative = anyNegative || side < 0.0f;
  }
  return !(anyPositive && anyNegative);
}

}  // namespace sc
