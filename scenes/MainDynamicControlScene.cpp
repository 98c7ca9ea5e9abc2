/*
 * Fills this scene with nothing beyond the common game contents.
 */
#include "scenes/SceneBuilders.h"

namespace Brindle::Gameplay {

void buildMainDynamicControlScene(sc::World& world, sc::Scene&) { buildGameSceneCommon(world); }

}  // namespace Brindle::Gameplay
