/*
 * Works out how many screen pixels make one canvas unit and fits the canvas's own rectangle and
 * transform to the screen. The setters store checked settings and report a layout change;
 * scaleFactor() turns those settings and the screen size into a scale, from which size() follows.
 * fitToScreen() writes both into the RectTransform and Transform, unless stillFits() finds the
 * previous fit untouched. The queries are const yet update mutable caches.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

#include <cmath>

namespace sc {

void Canvas::onAttached() {
  RectTransform::ensureOn(gameObject());
  world().system<UiEventSystem>();
}

void Canvas::setScaleMode(CanvasScaleMode mode) {
  scaleMode_ = mode;
  RectTransform::noteLayoutChange();
}

void Canvas::setReferenceResolution(Vec2 resolution) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  // scaleFactor() divides by both sides and takes logarithms, so zero or infinity must not get in.
  if (!(resolution.x > 0.0f && resolution.y > 0.0f && std::isfinite(resolution.x) && std::isfinite(resolution.y))) {
    log::warn("warning: canvas \"{}\" reference resolution {}x{} is not positive; kept {}x{}", gameObject().name(),
              resolution.x, resolution.y, referenceResolution_.x, referenceResolution_.y);
    return;
  }
  referenceResolution_ = resolution;
  RectTransform::noteLayoutChange();
}

void Canvas::setMatchWidthOrHeight(float match) {
  // NaN and infinities become the even blend instead of reaching the clamp.
  match_ = std::isfinite(match) ? clamp01(match) : 0.5f;
  RectTransform::noteLayoutChange();
}

void Canvas::setConstantScaleFactor(float scale) {
  if (!(scale > 0.0f && std::isfinite(scale))) {
    log::warn("warning: canvas \"{}\" scale factor {} is not positive; kept {}", gameObject().name(), scale,
              constantScale_);
    return;
  }
  constantScale_ = scale;
  RectTransform::noteLayoutChange();
}

Vec2 Canvas::screenSize() const { return world().input().screenSize(); }

float Canvas::scaleFactor() const {
  const Vec2 screen = screenSize();
  if (!(screen.x > 0.0f && screen.y > 0.0f)) {
    if (!warnedAboutScreen_) log::warn("warning: the screen is {}x{}; the interface uses scale 1", screen.x, screen.y);
    // Never cleared, so a canvas logs this once however often its scale is asked for.
    warnedAboutScreen_ = true;
    return 1.0f;
  }
  if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_;
  // Asked many times a frame; worked out again only when the screen or the settings change.
  const ScaleInputs inputs{screen, referenceResolution_, match_};
  if (scaleInputs_ != inputs) {
    // Example: reference 1080x1920, screen 2160x1920, match 0.5. The logs are 1 and 0, the blend
    // is 0.5, and the scale is 2^0.5, about 1.41; a plain average of 2 and 1 would give 1.5.
    const float widthLog = std::log2(screen.x / referenceResolution_.x);
    const float heightLog = std::log2(screen.y / referenceResolution_.y);
    scaleInputs_ = inputs;
    scale_ = std::exp2(widthLog + (heightLog - widthLog) * match_);
  }
  return scale_;
}

Vec2 Canvas::size() const { return glm::max(screenSize(), Vec2(0.0f)) / scaleFactor(); }

RectTransform& Canvas::rectTransform() const { return RectTransform::ensureOn(gameObject()); }

bool Canvas::stillFits(const RectTransform& rect, float scale) const {
  const Transform& t = transform();
  // A canvas with a parent is always fitted again, because the parent can move or scale without
  // changing the local values compared here. Any outside change to the anchors, pivot, size or
  // local transform fails the test, so the next fit overwrites it.
  return fit_ && fit_->rect == &rect && !t.parent() && fit_->scale == scale && fit_->screen == screenSize() &&
         rect.anchorMin_ == Vec2(0.0f) && rect.anchorMax_ == Vec2(0.0f) && rect.pivot_ == Vec2(0.5f) &&
         rect.sizeDelta_ == fit_->size && t.localPosition() == fit_->position &&
         t.localRotation() == fit_->rotation && t.localScale() == Vec3(scale);
}

void Canvas::fitToScreen() const {
  RectTransform* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  const float scale = scaleFactor();
  // Fitting again to the same screen would give the same numbers: nothing to do.
  if (stillFits(*rect, scale)) return;
  rect->anchorMin_ = rect->anchorMax_ = {0.0f, 0.0f};
  rect->pivot_ = {0.5f, 0.5f};
  rect->sizeDelta_ = size();

  Transform& t = transform();
  // The pivot is the rectangle's centre, so the position is the middle of the screen: (540, 960)
  // for 1080x1920.
  t.setPosition(Vec3(glm::max(screenSize(), Vec2(0.0f)) * 0.5f, 0.0f));
  t.setRotation(identityRotation());
  // Cancels the parent's scale: under a parent scaled by 2, a scale of 1 needs a local scale of
  // 0.5. An axis with zero parent scale is left undivided.
  const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3(1.0f);
  auto divided = [](float v, float by) { return by != 0.0f ? v / by : v; };
  t.setLocalScale({divided(scale, parentScale.x), divided(scale, parentScale.y), divided(scale, parentScale.z)});
  // The position and rotation are read back after writing, so stillFits() can compare them
  // exactly.
  fit_ = Fit{rect, screenSize(), scale, rect->sizeDelta_, t.localPosition(), t.localRotation()};
  RectTransform::noteLayoutChange();
}

}  // namespace sc
