/*
 * Pointer callbacks only set flags or raise onClick; each update derives the state from those
 * flags and the canvas groups, then moves the image's tint towards that state's colour. The state
 * is never stored, so a group that stops being interactable shows on the next update without any
 * notification.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace sc {

bool Button::acceptsTouches() const { return interactable_ && CanvasGroup::effectAt(gameObject()).interactable; }

ButtonState Button::state() const {
  if (!acceptsTouches()) return ButtonState::Disabled;
  // A press dragged off the button shows Normal, since only hovered_ clears; coming back while
  // still held shows Pressed again.
  if (pressed_ && hovered_) return ButtonState::Pressed;
  if (hovered_) return ButtonState::Highlighted;
  return ButtonState::Normal;
}

Image* Button::targetImage() const {
  if (Image* set = targetImage_.get()) return set;
  return gameObject().getComponent<Image>();
}

void Button::onPointerDown(const PointerEvent&) {
  if (acceptsTouches()) pressed_ = true;
}

void Button::onPointerClick(const PointerEvent&) {
  if (acceptsTouches()) onClick.raise();
}

Color Button::colorFor(ButtonState state) const {
  switch (state) {
    case ButtonState::Highlighted: return colors_.highlighted;
    case ButtonState::Pressed: return colors_.pressed;
    case ButtonState::Disabled: return colors_.disabled;
    case ButtonState::Normal: break;
  }
  return colors_.normal;
}

void Button::OnUpdate() {
  Image* image = targetImage();
  if (!image) return;
  const Color wanted = colorFor(state());
  if (wanted != fadeTo_) {
    // Starting from the image's current tint keeps a change in mid-fade from jumping.
    fadeFrom_ = image->stateTint();
    fadeTo_ = wanted;
    fadeElapsed_ = 0.0f;
  }
  fadeElapsed_ += world().time().unscaledDeltaTime;
  // A fade time of zero or less applies the colour at once instead of dividing by zero.
  const float progress = colors_.fadeSeconds > 0.0f ? fadeElapsed_ / colors_.fadeSeconds : 1.0f;
  image->setStateTint(lerp(fadeFrom_, fadeTo_, progress));
}

void Button::OnDisable() {
  pressed_ = false;
  hovered_ = false;
}

}  // namespace sc
