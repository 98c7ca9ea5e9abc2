/*
 * Builds the dynamic-control game scene entirely through the shared game-scene builder.
 */
#include "scenes/SceneBuilders.h"

namespace Brindle::Gameplay {

void buildMainDynamicControlScene(sc::World& world, sc::Scene&) { buildGameSceneCommon(world, GameVariant::DynamicControl); }

}  // namespace Brindle::Gameplay
