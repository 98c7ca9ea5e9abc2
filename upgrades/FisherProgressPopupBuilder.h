#pragma once
// The fisher's progression popup over the game (hidden until a fisher level is bought or the
// fisher button's popup button is tapped), with the reward table it shows, and the hook that the
// upgrade panel's fisher button opens it by.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::UI {

class FisherProgressPopup;
class UpgradeUIHub;

FisherProgressPopup& buildFisherProgressPopup(sc::World& world, sc::RectTransform& popupsLayer);
// The experienced panel's fisher button opens the popup at its level.
void connectFisherProgressPopup(UpgradeUIHub& upgrades, FisherProgressPopup& popup);

}  // namespace Brindle::UI
