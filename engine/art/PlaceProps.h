#pragma once
// The scenery a generated fishing place scatters on its water: rocks and reeds standing out of it,
// coral just breaking the surface, driftwood, crates and buoys afloat. Each stands or floats on
// y = 0 (the water line) and is about a fish or two across.

#include "engine/render/Mesh.h"

#include <optional>
#include <string_view>

namespace sc::art {

enum class PlaceProp { Rock, Reed, Coral, Driftwood, Crate, Buoy };

inline constexpr PlaceProp kPlaceProps[] = {PlaceProp::Rock,      PlaceProp::Reed,  PlaceProp::Coral,
                                            PlaceProp::Driftwood, PlaceProp::Crate, PlaceProp::Buoy};

std::string_view placePropName(PlaceProp prop);
// The prop a place's designer data names ("Prop_Rock"); none for a name the kit does not know.
std::optional<PlaceProp> placePropNamed(std::string_view name);
// Whether it floats (and bobs with the waves) rather than standing on the bottom.
bool placePropFloats(PlaceProp prop);

Mesh buildPlacePropMesh(PlaceProp prop);

}  // namespace sc::art
