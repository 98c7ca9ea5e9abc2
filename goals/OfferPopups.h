#pragma once
// The offers that interrupt a level (out of energy, net too small), built into the interface's
// popups layer.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::UI {

void buildOfferPopups(sc::World& world, sc::RectTransform& popups);

}  // namespace Brindle::UI
