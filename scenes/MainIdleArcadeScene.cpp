/*
 * Adds no objects of its own to the common contents.
 */
#include "scenes/SceneBuilders.h"

namespace Brindle::Gameplay {

void buildMainIdleArcadeScene(sc::World& world, sc::Scene&) { buildGameSceneCommon(world); }

}  // namespace Brindle::Gameplay
