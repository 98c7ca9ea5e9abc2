/*
 * Works out where the sprite goes: drawnRect fits it to the element, and filledRect cuts that
 * result down to the bar, so the fill is a fraction of the fitted sprite, not of the whole
 * element. The setters keep the amount and origin in range, and the geometry relies on that.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace sc {

void Image::setNativeSize() {
  if (RectTransform* rect = rectTransform(); rect && sprite_.size.x > 0.0f && sprite_.size.y > 0.0f)
    rect->setSize(sprite_.size);
}

int Image::originCount(FillMethod method) { return method == FillMethod::Radial360 ? 4 : 2; }

void Image::setFillMethod(FillMethod method) {
  fillMethod_ = method;
  // Going from Radial360 to a bar resets origins 2 and 3, while 1 stays valid.
  if (fillOrigin_ >= originCount(method)) fillOrigin_ = 0;
}

void Image::setFillOrigin(int origin) {
  // The range depends on the current method, so set the method before the origin.
  if (origin < 0 || origin >= originCount(fillMethod_)) {
    log::warn("warning: image \"{}\" has no fill origin {}; using 0", gameObject().name(), origin);
    origin = 0;
  }
  fillOrigin_ = origin;
}

void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : clamp01(amount); }

Rect Image::drawnRect() const {
  const RectTransform* rect = rectTransform();
  if (!rect) return {};
  Rect r = rect->rect();
  const bool fits = preserveAspect_ && type_ != ImageType::Sliced && sprite_.size.x > 0.0f && sprite_.size.y > 0.0f &&
                    r.width > 0.0f && r.height > 0.0f;
  if (!fits) return r;
  const float spriteAspect = sprite_.size.x / sprite_.size.y;
  // The rectangle is too wide, so height decides: a square sprite in 200 x 100 becomes 100 wide
  // and moves right by 50.
  if (r.width / r.height > spriteAspect) {
    const float width = r.height * spriteAspect;
    r.x += (r.width - width) * 0.5f;
    r.width = width;
  } else {
    const float height = r.width / spriteAspect;
    r.y += (r.height - height) * 0.5f;
    r.height = height;
  }
  return r;
}

Rect Image::filledRect() const {
  Rect r = drawnRect();
  if (type_ != ImageType::Filled || fillMethod_ == FillMethod::Radial360) return r;
  if (fillMethod_ == FillMethod::Horizontal) {
    const float width = r.width * fillAmount_;
    // Origin 1 holds the far edge still: 200 wide at 0.25 leaves 50 and moves x by 150.
    if (fillOrigin_ == 1) r.x += r.width - width;
    r.width = width;
  } else {
    const float height = r.height * fillAmount_;
    if (fillOrigin_ == 1) r.y += r.height - height;
    r.height = height;
  }
  return r;
}

}  // namespace sc
