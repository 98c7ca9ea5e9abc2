/*
 * Stores the fullscreen choice and replays it once a window callback attaches.
 */
#include "engine/platform/WindowMode.h"

namespace sc {

void WindowMode::setFullscreen(bool fullscreen) {
  // A refused change keeps the old mode.
  if (apply_ && fullscreen != fullscreen_ && !apply_(fullscreen)) return;
  fullscreen_ = fullscreen;
}

void WindowMode::attach(Apply apply) {
  apply_ = std::move(apply);
  if (apply_ && fullscreen_ && !apply_(true)) fullscreen_ = false;
}

}  // namespace sc
