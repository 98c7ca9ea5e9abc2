/*
 * Turns the safe rectangle from screen pixels into anchor fractions, and compares both inputs at
 * each update with the last applied ones to decide whether to do so again.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSafeArea.h"

namespace sc {

void SafeArea::setIgnoreNotch(bool ignore) {
  ignoreNotch_ = ignore;
  apply();
}

void SafeArea::apply() {
  RectTransform* rect = gameObject().getComponent<RectTransform>();
  const Vec2 screen = world().input().screenSize();
  if (!rect || !(screen.x > 0.0f && screen.y > 0.0f)) return;
  const Rect area = ScreenSafeArea::of(world());
  const float top = ignoreNotch_ ? screen.y : area.y + area.height;
  // An area from y 100 to 1900 on a screen 2000 high gives vertical anchors 0.05 and 0.95.
  rect->setAnchors(area.min() / screen, Vec2(area.x + area.width, top) / screen);
  appliedScreen_ = screen;
  appliedArea_ = area;
}

void SafeArea::OnUpdate() {
  if (world().input().screenSize() != appliedScreen_ || ScreenSafeArea::of(world()) != appliedArea_) apply();
}

}  // namespace sc
