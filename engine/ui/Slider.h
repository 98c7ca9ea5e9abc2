#pragma once
// A value between a minimum and a maximum, shown by a fill (its anchors follow the value) and a
// handle (anchored at the value), and set by pressing or dragging along the track: the handle's
// parent, else the fill's parent, else the slider itself.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace sc {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Component, public PointerHandler {
 public:
  // Raised with the new value whenever it changes, except through setValueWithoutNotify.
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Non-finite bounds are logged and ignored; the value is kept inside the new range.
  void setRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole);

  float value() const { return value_; }
  // Clamped to the range (and rounded, halves to even, with whole numbers); NaN is ignored.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  // Where the value lies in the range, 0..1.
  float normalizedValue() const;
  void setNormalizedValue(float fraction);

  SliderDirection direction() const { return direction_; }
  void setDirection(SliderDirection direction);
  RectTransform* fillRect() const { return fill_.get(); }
  void setFillRect(RectTransform* fill);
  RectTransform* handleRect() const { return handle_.get(); }
  void setHandleRect(RectTransform* handle);

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  bool acceptsTouches() const override;

  bool takesDrags() const override { return true; }
  void onPointerDown(const PointerEvent& event) override { moveTo(event.position); }
  void onBeginDrag(const PointerEvent& event) override { moveTo(event.position); }
  void onDrag(const PointerEvent& event) override { moveTo(event.position); }

 private:
  float constrained(float value) const;
  void change(float value, bool notify);
  void moveTo(Vec2 screenPoint);
  RectTransform* track() const;
  bool horizontal() const;
  bool reversed() const;
  void showValue();

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace sc
