#pragma once
// Builds the level aquarium screen into the game interface: its camera and tanks far off to the
// side of the fishing water, its pages and go-fishing button in the screens layer, and the
// template every level's page is made from.

#include "engine/math/Types.h"

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

class Aquarium;

// Where the aquarium camera stands: well away from every level.
inline constexpr float kAquariumCameraX = -2000.0f;
inline constexpr sc::Vec3 kAquariumTankSize{6.4f, 4.2f, 3.0f};
// A level's fish places are measured from the left end of the tank's fish row, at mid height.
inline constexpr float kAquariumFishRowHalfWidth = 2.4f;

// Returns the screen's Aquarium, for the game interface to wire.
Aquarium& buildAquariumScreen(sc::World& world, sc::RectTransform& screens);

}  // namespace Brindle::Gameplay
