#pragma once
// The rectangle of an interface element, kept beside its object's Transform. The rectangle is
// placed inside the parent's rectangle by anchors (fractions of the parent, 0..1 per axis), a
// pivot (the point of the own rectangle, 0..1, that the position refers to), the anchored position
// (pivot relative to the anchors' reference point) and sizeDelta (own size minus the distance
// between the anchors).
//
// The Transform stays the source of truth for position, rotation and scale, so moving, scaling or
// rotating an element through its Transform works as for any object. Its local position is the
// pivot in the parent's rectangle space (origin at the parent's pivot); when the parent's rectangle
// changes (screen resize, new size), the element follows so that its anchored position is kept.
// Every geometry query first brings the chain up to the canvas up to date.
//
// Under a screen-space canvas, world space is screen pixels (origin bottom-left), so worldCorners
// and screenRect agree.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

#include <array>
#include <cstdint>
#include <string>

namespace sc {

class Canvas;
class GameObject;

class RectTransform final : public Component {
 public:
  // The object's RectTransform, added when it has none.
  static RectTransform& ensureOn(GameObject& object);
  // Creates a child object with a RectTransform (default: centred, 100 x 100).
  RectTransform& addChild(std::string name);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 anchor);
  void setAnchorMax(Vec2 anchor);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 pivot);
  void setSizeDelta(Vec2 sizeDelta);

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);

  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 offset);
  void setOffsetMax(Vec2 offset);

  // Own size in own units; setSize keeps the anchors and pivot and changes sizeDelta.
  Vec2 size() const;
  void setSize(Vec2 size);

  // The rectangle in own local space, relative to the pivot.
  Rect rect() const;
  // The bounding rectangle in the root canvas's units, origin at the canvas's lower-left corner.
  Rect canvasRect() const;
  // World corners in the order lower-left, upper-left, upper-right, lower-right.
  std::array<Vec3, 4> worldCorners() const;
  // Bounding rectangle of the world corners in screen pixels.
  Rect screenRect() const;
  // True when the point lies inside the (possibly rotated) rectangle; never for a collapsed one.
  bool contains(Vec2 screenPoint) const;

  // The parent's RectTransform, or null for a root element.
  RectTransform* parentRect() const;
  // The outermost canvas above (or on) this element, or null.
  Canvas* rootCanvas() const;

  // Whether setAnchors(min, max), setSizeDelta(sizeDelta) and setAnchoredPosition(position) would
  // leave the element exactly as it stands (brought up to date with its parent first).
  bool isPlacedAs(Vec2 min, Vec2 max, Vec2 sizeDelta, Vec2 position) const;

  // Brings the position up to date with the parent's rectangle (called by every query).
  void syncWithParent() const;

  // Some rectangle's anchors, pivot or size changed, or a canvas's fit to the screen did.
  static void noteLayoutChange() { ++layoutVersion_; }

 protected:
  void onAttached() override;

 private:
  friend class Canvas;

  Vec2 anchorReference() const;
  Vec2 parentSize() const;
  template <typename Change>
  void keepingAnchoredPosition(Change change);
  void setPositionFromAnchoredPosition(Vec2 position) const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};

  // What a size depends on besides the rectangles themselves: the hierarchy and the screen.
  struct SizeStamp {
    std::uint64_t layout = 0;
    std::uint64_t hierarchy = 0;
    Vec2 screen{-1.0f};
    friend bool operator==(const SizeStamp&, const SizeStamp&) = default;
  };
  SizeStamp currentSizeStamp() const;
  // The own values a size is made of, compared bit for bit (a size of -0 is not one of +0).
  using Bits = std::array<std::uint32_t, 2>;
  struct SizeInputs {
    Bits anchorMin, anchorMax, sizeDelta;
    friend bool operator==(const SizeInputs&, const SizeInputs&) = default;
  };
  SizeInputs sizeInputs() const;
  static inline std::uint64_t layoutVersion_ = 0;
  // The size last worked out, good while nothing it depends on has changed since.
  mutable SizeStamp sizeStamp_;
  mutable Vec2 size_{0.0f};

  // The anchor reference point and the parent the local position was last placed against.
  mutable Vec2 syncedAnchorReference_{0.0f, 0.0f};
  mutable Handle syncedParent_;
};

}  // namespace sc
