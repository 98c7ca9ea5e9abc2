#pragma once
// The game's icons: one per fish kind (its body shape, colours and markings, seen from the side)
// and one per item. Icons are drawn in a 128 x 128 design space; every icon keeps its corners
// clear and covers its centre.

#include "engine/art/ArtImage.h"
#include "engine/art/FishBody.h"

#include <string_view>

namespace iconkit {

enum class ItemIcon {
  Bottle, Can, Tire, Bag, Boot, Barrel, Coin, Energy,
  UpgradeNet, UpgradeRope, UpgradeSpeed, UpgradeEnergy, UpgradeFisher,
};

inline constexpr ItemIcon kItemIcons[] = {
    ItemIcon::Bottle, ItemIcon::Can, ItemIcon::Tire, ItemIcon::Bag, ItemIcon::Boot, ItemIcon::Barrel, ItemIcon::Coin,
    ItemIcon::Energy, ItemIcon::UpgradeNet, ItemIcon::UpgradeRope, ItemIcon::UpgradeSpeed, ItemIcon::UpgradeEnergy,
    ItemIcon::UpgradeFisher};

inline constexpr int kIconSize = 128;

std::string_view itemIconName(ItemIcon icon);

sc::art::ArtImage paintSpeciesIcon(const sc::art::FishLook& look, int size = kIconSize);
sc::art::ArtImage paintItemIcon(ItemIcon icon, int size = kIconSize);

}  // namespace iconkit
