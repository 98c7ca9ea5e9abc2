/*
 * Turns the screen size into a scale and writes it, with a matching rectangle, into the canvas's
 * own transform. RectTransform calls fitToScreen when it syncs an element that has no parent
 * rectangle, so a resize is picked up by the next layout read, not by an event.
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

void Canvas::setReferenceResolution(Vec2 resolution) {
  // The test is negated so that NaN, which fails every comparison, is refused too.
  if (!(resolution.x > 0.0f && resolution.y > 0.0f && std::isfinite(resolution.x) && std::isfinite(resolution.y))) {
    log::warn("warning: canvas \"{}\" reference resolution {}x{} is not positive; kept {}x{}", gameObject().name(),
              resolution.x, resolution.y, referenceResolution_.x, referenceResolution_.y);
    return;
  }
  referenceResolution_ = resolution;
}

void Canvas::setMatchWidthOrHeight(float match) { match_ = std::isfinite(match) ? clamp01(match) : 0.5f; }

void Canvas::setConstantScaleFactor(float scale) {
  if (!(scale > 0.0f && std::isfinite(scale))) {
    log::warn("warning: canvas \"{}\" scale factor {} is not positive; kept {}", gameObject().name(), scale,
              constantScale_);
    return;
  }
  constantScale_ = scale;
}

Vec2 Canvas::screenSize() const { return world().input().screenSize(); }

float Canvas::scaleFactor() const {
  const Vec2 screen = screenSize();
  if (!(screen.x > 0.0f && screen.y > 0.0f)) {
    // Layout reads come here often, so each canvas warns once.
    if (!warnedAboutScreen_) log::warn("warning: the screen is {}x{}; the interface uses scale 1", screen.x, screen.y);
    warnedAboutScreen_ = true;
    return 1.0f;
  }
  if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_;
  // Adding logarithms blends ratios evenly: 2160 x 960 against 1080 x 1920 gives 1 and -1, which
  // at match 0.5 is 2^0, scale 1.
  const float widthLog = std::log2(screen.x / referenceResolution_.x);
  const float heightLog = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(widthLog + (heightLog - widthLog) * match_);
}

Vec2 Canvas::size() const { return glm::max(screenSize(), Vec2(0.0f)) / scaleFactor(); }

RectTransform& Canvas::rectTransform() const { return RectTransform::ensureOn(gameObject()); }

void Canvas::fitToScreen() const {
  RectTransform* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  const float scale = scaleFactor();
  // Fields are written directly because the RectTransform setters sync first, which would call
  // this method again without end.
  rect->anchorMin_ = rect->anchorMax_ = {0.0f, 0.0f};
  rect->pivot_ = {0.5f, 0.5f};
  rect->sizeDelta_ = size();

  Transform& t = transform();
  // With a centred pivot, half the screen size puts the lower-left corner at world (0, 0), so
  // world units equal pixels.
  t.setPosition(Vec3(glm::max(screenSize(), Vec2(0.0f)) * 0.5f, 0.0f));
  t.setRotation(identityRotation());
  const Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3(1.0f);
  // Dividing by the parent's scale cancels it; an axis scaled to zero can't be cancelled and is
  // left undivided.
  auto divided = [](float v, float by) { return by != 0.0f ? v / by : v; };
  t.setLocalScale({divided(scale, parentScale.x), divided(scale, parentScale.y), divided(scale, parentScale.z)});
}

}  // namespace sc
