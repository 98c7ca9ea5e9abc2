/*
 * Builds the idle-arcade game scene entirely through the shared game-scene builder.
 */
#include "scenes/SceneBuilders.h"

namespace Brindle::Gameplay {

void buildMainIdleArcadeScene(sc::World& world, sc::Scene&) { buildGameSceneCommon(world, GameVariant::IdleArcade); }

}  // namespace Brindle::Gameplay
