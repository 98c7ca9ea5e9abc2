#pragma once
// Whether the game's window fills the screen. The game asks for a mode; the windowed runner, when
// there is a window, attaches the call that changes it and is handed the mode asked for so far.
// Without a window (headless) the mode is only kept.

#include "engine/core/WorldSystem.h"

#include <functional>

namespace sc {

class World;

class WindowMode final : public WorldSystem {
 public:
  // Changes the window; false when it could not.
  using Apply = std::function<bool(bool fullscreen)>;

  explicit WindowMode(World&) {}

  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool fullscreen);
  bool hasWindow() const { return static_cast<bool>(apply_); }
  void attach(Apply apply);
  void detach() { apply_ = nullptr; }

 private:
  bool fullscreen_ = false;
  Apply apply_;
};

}  // namespace sc
