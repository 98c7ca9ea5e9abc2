#pragma once
// Builds the level aquarium screen into the game interface: its camera and tanks far off to the
// side of the fishing water, its pages and go-fishing button in the screens layer, and the
// template every level's page is made from.

namespace sc {
class RectTransform;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

// Where the aquarium camera stands: well away from every level.
inline constexpr float kAquariumCameraX = -2000.0f;

void buildAquariumScreen(sc::World& world, sc::RectTransform& screens);

}  // namespace Brindle::Gameplay
