/*
 * Funnels value, range and rounding changes through change(), which constrains the value, stores
 * it, moves the anchors of fill and handle, and then notifies. Touches run the opposite way:
 * moveTo() turns a screen point into a fraction of the track and hands it to setNormalizedValue().
 * The anchors are derived from the value alone, so a new direction, fill or handle only needs
 * showValue().
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace sc {

void Slider::setRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) {
    log::warn("warning: slider \"{}\" range {}..{} is not finite; kept {}..{}", gameObject().name(), min, max, min_,
              max_);
    return;
  }
  min_ = min;
  max_ = max;
  // Passing the old value through again pulls it into the new range: 5 becomes 3 when the range
  // becomes 0..3, and listeners hear of it.
  change(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  change(value_, true);
}

float Slider::constrained(float value) const {
  // The bounds may come in falling order; a range of 10..0 clamps to 0..10.
  const float inRange = clamp(value, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? static_cast<float>(roundHalfToEven(inRange)) : inRange;
}

void Slider::setValue(float value) { change(value, true); }
void Slider::setValueWithoutNotify(float value) { change(value, false); }

void Slider::change(float value, bool notify) {
  if (std::isnan(value)) {
    log::warn("warning: slider \"{}\" was given NaN; kept {}", gameObject().name(), value_);
    return;
  }
  const float next = constrained(value);
  const bool changed = next != value_;
  value_ = next;
  // Runs even for an unchanged value, because a new range alters its fraction. Listeners come last
  // and find value and anchors up to date.
  showValue();
  if (changed && notify) onValueChanged.raise(value_);
}

float Slider::normalizedValue() const { return inverseLerp(min_, max_, value_); }

void Slider::setNormalizedValue(float fraction) {
  // NaN goes through as it is so that change() logs and rejects it.
  setValue(std::isnan(fraction) ? fraction : lerpUnclamped(min_, max_, clamp01(fraction)));
}

void Slider::setDirection(SliderDirection direction) {
  direction_ = direction;
  showValue();
}

void Slider::setFillRect(RectTransform* fill) {
  fill_ = fill;
  showValue();
}

void Slider::setHandleRect(RectTransform* handle) {
  handle_ = handle;
  showValue();
}

bool Slider::acceptsTouches() const { return interactable_ && CanvasGroup::effectAt(gameObject()).interactable; }

bool Slider::horizontal() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::showValue() {
  const float t = normalizedValue();
  const int axis = horizontal() ? 0 : 1;
  if (RectTransform* fill = fill_.get()) {
    Vec2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
    // At 0.25 the fill spans 0..0.25 of the axis, or 0.75..1 when reversed.
    if (reversed())
      min[axis] = 1.0f - t;
    else
      max[axis] = t;
    fill->setAnchors(min, max);
  }
  if (RectTransform* handle = handle_.get()) {
    Vec2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
    min[axis] = max[axis] = reversed() ? 1.0f - t : t;
    handle->setAnchors(min, max);
  }
}

RectTransform* Slider::track() const {
  if (RectTransform* handle = handle_.get(); handle && handle->parentRect()) return handle->parentRect();
  if (RectTransform* fill = fill_.get(); fill && fill->parentRect()) return fill->parentRect();
  return gameObject().getComponent<RectTransform>();
}

void Slider::moveTo(Vec2 screenPoint) {
  if (!acceptsTouches()) return;
  RectTransform* along = track();
  if (!along) return;
  along->syncWithParent();
  const Vec3 local = along->transform().inverseTransformPoint(Vec3(screenPoint, 0.0f));
  const Rect r = along->rect();
  const float length = horizontal() ? r.width : r.height;
  if (length <= 0.0f) return;
  // A centred pivot on a track 200 wide puts r.x at -100, so local x 50 gives 0.75, or 0.25 when
  // reversed.
  const float t = clamp01(horizontal() ? (local.x - r.x) / length : (local.y - r.y) / length);
  setNormalizedValue(reversed() ? 1.0f - t : t);
}

}  // namespace sc
