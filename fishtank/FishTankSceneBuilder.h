#pragma once
// Builds the tank scene: the camera and light, the glass box with its fish and decoration slots,
// and the interface over it (header buttons, hotspots, the fish strip, the popup and the touch
// feedback). It registers the templates of the popup's contents and buttons too. What belongs to
// other parts of the game (the money counter, advertisements, where each species swims) the
// scene's caller adds to the parts returned here.

#include "engine/core/Ref.h"

#include <vector>

namespace sc {
class AssetDatabase;
class RectTransform;
class World;
}  // namespace sc

namespace Kestrel::FishTank {

class BoidManager;
class FishTankPopup;
class TankFishSelector;

struct FishTankSceneParts {
  sc::Ref<BoidManager> manager;
  sc::Ref<FishTankPopup> popup;
  sc::Ref<TankFishSelector> selector;
  sc::Ref<sc::RectTransform> header;
  // Over the water, under the header: hotspots, touch feedback, hints.
  sc::Ref<sc::RectTransform> overlay;
  sc::Ref<sc::RectTransform> popups;
  // The interface layers, for the right-to-left mirroring.
  std::vector<sc::Ref<sc::RectTransform>> layers;
};

FishTankSceneParts buildFishTankScene(sc::World& world, const sc::AssetDatabase& assets);

}  // namespace Kestrel::FishTank
