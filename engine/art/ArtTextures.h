#pragma once
// The few pictures the kit's materials use, painted in code. Each tiles seamlessly where it is
// meant to repeat. Register them with the renderer's texture library under their names.

#include "engine/art/ArtImage.h"
#include "engine/math/Types.h"

#include <vector>

namespace sc::art {

// The net's weave: rope diagonals with knots, transparent between them (64 x 64, tiles).
ArtImage paintNetWeave();
// The same weave with strands of another colour.
ArtImage paintNetWeaveOf(Color strand);
// A white dot fading out to its edge (32 x 32).
ArtImage paintSoftDot();
// A white scrap of paper with a soft rim (16 x 16).
ArtImage paintConfettiPiece();
// A white heart (32 x 32).
ArtImage paintHeart();
// A white exclamation mark on a dark rim (32 x 32).
ArtImage paintExclamation();

std::vector<ArtTexture> artTextures();

}  // namespace sc::art
