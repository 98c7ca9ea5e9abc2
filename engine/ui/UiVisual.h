#pragma once
// What an interface element shows (an image, a text): a colour, a tint that a button's state
// transition sets, and whether the element catches touches (a raycast target).

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace sc {

class RectTransform;

class UiVisual : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool catchesTouches) { raycastTarget_ = catchesTouches; }

  Color stateTint() const { return stateTint_; }
  void setStateTint(Color tint) { stateTint_ = tint; }

  // Colour times tint, with the alpha of the canvas groups above multiplied in: what is drawn.
  Color displayColor() const;

  // Catches touches now: live, flagged, with a rectangle.
  bool catchesTouches() const;
  RectTransform* rectTransform() const;

 protected:
  explicit UiVisual(bool raycastTargetByDefault) : raycastTarget_(raycastTargetByDefault) {}

 private:
  Color color_ = Color::white();
  Color stateTint_ = Color::white();
  bool raycastTarget_;
};

}  // namespace sc
