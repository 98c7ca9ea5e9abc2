#pragma once
// The saga map's templates: "SagaMap" (the map with its boat, cameras and canvas), the stage
// templates its stages are drawn from, and the island every level names in its designer data
// ("mapIslandTemplate"). The stages run along +z: islands zig-zag up a channel between reefs,
// the bonus island sits past the last of them, then the arrow and the barrier.

#include <string>
#include <vector>

namespace sc {
class GameObject;
class RectTransform;
class World;
}

namespace Brindle::Gameplay {

inline constexpr const char* kSagaMapTemplate = "SagaMap";

void registerSagaMapTemplates(sc::World& world);
// The curtain over the screen while a level chosen on the map loads, in the given interface
// layer; switched off until the screens find the map on.
sc::GameObject& buildReplayMask(sc::World& world, sc::RectTransform& layer);
// The island templates registered, for designer-data checks.
std::vector<std::string> mapIslandTemplateNames();

}  // namespace Brindle::Gameplay
