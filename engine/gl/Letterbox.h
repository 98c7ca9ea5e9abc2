#pragma once
// The game is drawn in portrait at 9:16 whatever the window's shape: its picture is the largest
// 9:16 rectangle that fits, centred, and the rest of the window stays black. Surface pixels
// have their origin bottom-left, like screen points.

#include "engine/math/Types.h"

namespace sc {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Letterbox {
 public:
  static constexpr int kAspectWidth = 9;
  static constexpr int kAspectHeight = 16;

  // The game's picture in a surface of that size; empty for an empty surface.
  static PixelRect fit(int surfaceWidth, int surfaceHeight);
  // A surface pixel as a screen point of the game (its picture's own pixels, origin bottom-left).
  static Vec2 toGame(const PixelRect& picture, Vec2 surfacePoint) {
    return surfacePoint - Vec2(static_cast<float>(picture.x), static_cast<float>(picture.y));
  }
};

}  // namespace sc
