/*
 * Stores the reported rectangle unclipped and clips it to the current screen at each query, so a
 * screen resize needs no new report.
 */
#include "engine/ui/ScreenSafeArea.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

Rect wholeScreen(World& world) {
  const Vec2 screen = world.input().screenSize();
  return {0.0f, 0.0f, std::max(screen.x, 0.0f), std::max(screen.y, 0.0f)};
}

}  // namespace

Rect ScreenSafeArea::rect() const {
  const Rect screen = wholeScreen(world_);
  if (!rect_) return screen;
  const Vec2 lo = glm::max(rect_->min(), screen.min());
  // Raising the upper corner to lo keeps sizes from going negative: on a screen 800 wide, a
  // rectangle from x 900 to 1000 ends with width 0.
  const Vec2 hi = glm::max(glm::min(rect_->max(), screen.max()), lo);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ScreenSafeArea::setRect(Rect pixels) {
  const bool finite = std::isfinite(pixels.x) && std::isfinite(pixels.y) && std::isfinite(pixels.width) &&
                      std::isfinite(pixels.height);
  if (!finite || !(pixels.width > 0.0f && pixels.height > 0.0f)) {
    log::warn("warning: safe area {}x{} at ({}, {}) is not usable; using the whole screen", pixels.width,
              pixels.height, pixels.x, pixels.y);
    // The earlier rectangle is dropped too, not kept.
    rect_.reset();
    return;
  }
  rect_ = pixels;
}

Rect ScreenSafeArea::of(World& world) {
  const ScreenSafeArea* area = world.findSystem<ScreenSafeArea>();
  return area ? area->rect() : wholeScreen(world);
}

}  // namespace sc
