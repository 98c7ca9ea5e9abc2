#pragma once
// The changing room: the fisherman on a turning podium before a backdrop in the upper part of the
// screen, the title and the back button above, and a grid of skin cards below. Returns the
// interface layers, so that the scene can put what lies above ui/ (the advertisement overlay) and
// the right-to-left mirroring on them.

#include "data/SkinsDataScriptableObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::Shop {

class ChangingRoomController;
class ShopUIController;

struct ShopSceneParts {
  sc::Ref<ChangingRoomController> changingRoom;
  sc::Ref<ShopUIController> interface;
  sc::Ref<sc::RectTransform> popups;
  std::vector<sc::Ref<sc::RectTransform>> layers;
};

ShopSceneParts buildShopScene(sc::World& world, const Data::SkinsDataScriptableObject& skins);

}  // namespace Brindle::Shop
