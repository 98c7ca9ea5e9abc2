#pragma once
// Where a point of the screen lies in an interface layer: the layer's own units, measured from
// its lower-left corner, for an element anchored there. Points off the layer are held at its edge.

#include "engine/math/Types.h"

namespace sc {
class Camera;
class RectTransform;
}  // namespace sc

namespace Brindle::Variants {

sc::Vec2 screenToLayer(const sc::RectTransform& layer, sc::Vec2 screenPoint);
// The layer point over a point of the world, as the camera shows it.
sc::Vec2 worldToLayer(const sc::RectTransform& layer, const sc::Camera& camera, sc::Vec3 worldPoint);

}  // namespace Brindle::Variants
