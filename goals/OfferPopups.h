#pragma once
// The offers that interrupt a level (out of energy, net too small), built into the interface's
// popups layer.

#include "engine/core/Ref.h"

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::UI {

class NetTooSmallPopup;
class RV_NetTooSmallPopup;
class RV_OutOfEnergyPanelController;

struct OfferPopupParts {
  sc::Ref<NetTooSmallPopup> netTooSmall;
  sc::Ref<RV_NetTooSmallPopup> netTooSmallOffer;
  sc::Ref<RV_OutOfEnergyPanelController> outOfEnergy;
};

OfferPopupParts buildOfferPopups(sc::World& world, sc::RectTransform& popups);

}  // namespace Brindle::UI
