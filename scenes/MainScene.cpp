/*
 * Builds the standard game scene entirely through the shared game-scene builder.
 */
#include "scenes/SceneBuilders.h"

namespace Brindle::Gameplay {

void buildMainScene(sc::World& world, sc::Scene&) { buildGameSceneCommon(world, GameVariant::Standard); }

}  // namespace Brindle::Gameplay
