#pragma once
// The looks of the net and the rope as the player upgrades them, one per band of levels, plainest
// first: natural hemp, green nylon, blue nylon, red braid, gold braid. The net's band shows in
// the colour of its weave (a texture of its own per band), the rope's in its material's colour
// over the rope's pale strands.

#include "engine/art/ArtImage.h"
#include "engine/math/Types.h"

#include <memory>
#include <string>

namespace sc {
class Material;
}

namespace sc::art {

inline constexpr int kGearBands = 5;

// The band's strand colour; bands outside 0 .. kGearBands - 1 are clamped.
Color gearBandColor(int band);
// The weave texture's name: "Art/NetWeave" for band 0, "Art/NetWeave/Band<n>" after it.
std::string netWeaveTexture(int band);
// The weave of the band's colour (64 x 64, tiles; see paintNetWeave).
ArtImage paintNetWeave(int band);

// New materials of the net's and the rope's kinds in the band's look.
std::shared_ptr<Material> netBandMaterial(int band);
std::shared_ptr<Material> ropeBandMaterial(int band);

}  // namespace sc::art
