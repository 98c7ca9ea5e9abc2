#pragma once
// The part of the screen that is clear of notches and rounded corners, as the platform reports
// it, in screen pixels (origin bottom-left). Until one is set it is the whole screen.

#include "engine/core/WorldSystem.h"
#include "engine/math/Types.h"

#include <optional>

namespace sc {

class World;

class ScreenSafeArea final : public WorldSystem {
 public:
  explicit ScreenSafeArea(World& world) : world_(world) {}

  // The set rectangle clipped to the screen, or the whole screen.
  Rect rect() const;
  // A rectangle that is not finite or has no area is logged and clears the setting.
  void setRect(Rect pixels);
  void clear() { rect_.reset(); }

  // The whole screen when the world has no ScreenSafeArea.
  static Rect of(World& world);

 private:
  World& world_;
  std::optional<Rect> rect_;
};

}  // namespace sc
