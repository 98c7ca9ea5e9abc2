/*
 * Converts screen and world points into a layer's own units by clamping to its on-screen rectangle
 * and rescaling; world points go through the camera first.
 */
#include "variants/ScreenPlacement.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Brindle::Variants {

sc::Vec2 screenToLayer(const sc::RectTransform& layer, sc::Vec2 screenPoint) {
  const sc::Rect onScreen = layer.screenRect();
  // A layer with no area on screen would make the division below divide by zero.
  if (onScreen.width <= 0.0f || onScreen.height <= 0.0f) return sc::Vec2(0.0f);
  const sc::Vec2 extent(onScreen.width, onScreen.height);
  const sc::Vec2 inside = glm::clamp(screenPoint - onScreen.min(), sc::Vec2(0.0f), extent);
  // With a layer 540 pixels wide on screen and 1080 units in size, a point 270 pixels in lands at
  // 540.
  return inside * layer.size() / extent;
}

sc::Vec2 worldToLayer(const sc::RectTransform& layer, const sc::Camera& camera, sc::Vec3 worldPoint) {
  const sc::Vec3 screen = camera.worldToScreenPoint(worldPoint);
  return screenToLayer(layer, {screen.x, screen.y});
}

}  // namespace Brindle::Variants
