#pragma once
// The game's own icon, for the desktop launcher: a golden fish leaping from a round patch of sea
// into the net's arc, in the icon kit's sticker style. Drawn in the kit's 128 x 128 design space
// and painted at each size the desktop asks for, so small sizes stay sharp instead of being
// shrunk from a large picture.

#include "engine/art/ArtImage.h"

namespace iconkit {

// The sizes of the hicolor theme's application icons.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

sc::art::ArtImage paintAppIcon(int size);

}  // namespace iconkit
