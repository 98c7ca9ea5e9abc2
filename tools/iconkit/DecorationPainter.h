#pragma once
// The icons of the tank's decorations: one per option a slot offers (the water colours are their
// own swatches and need none), in the 128 x 128 design space and sticker style of the other icons.

#include "engine/art/ArtImage.h"

#include <string_view>

namespace iconkit {

enum class DecorationIcon {
  Meadow, Reeds, Coral, Garden, Chest, Castle, Wreck, Crates, Rock, Shells, Driftwood, RockPile, Filter,
};

inline constexpr DecorationIcon kDecorationIcons[] = {
    DecorationIcon::Meadow, DecorationIcon::Reeds,  DecorationIcon::Coral,     DecorationIcon::Garden,
    DecorationIcon::Chest,  DecorationIcon::Castle, DecorationIcon::Wreck,     DecorationIcon::Crates,
    DecorationIcon::Rock,   DecorationIcon::Shells, DecorationIcon::Driftwood, DecorationIcon::RockPile,
    DecorationIcon::Filter};

std::string_view decorationIconName(DecorationIcon icon);
sc::art::ArtImage paintDecorationIcon(DecorationIcon icon, int size = 128);

}  // namespace iconkit
