#pragma once
// The stand-in advertisement's screen (AdOverlay), over everything else in the layer it is given.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::UI {

void buildAdOverlay(sc::World& world, sc::RectTransform& layer);

}  // namespace Brindle::UI
