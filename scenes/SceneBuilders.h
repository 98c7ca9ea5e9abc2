#pragma once
// The builders of the game's scenes, one file each; SceneList puts them in build order.

#include "core/GameVariant.h"

namespace sc {
class Scene;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

void buildLoaderScene(sc::World& world, sc::Scene& scene);
void buildGlobalGameObjectInitScene(sc::World& world, sc::Scene& scene);
void buildMainScene(sc::World& world, sc::Scene& scene);
void buildMainIdleArcadeScene(sc::World& world, sc::Scene& scene);
void buildMainDynamicControlScene(sc::World& world, sc::Scene& scene);
void buildCustomizedFishTankScene(sc::World& world, sc::Scene& scene);
void buildShopScene(sc::World& world, sc::Scene& scene);

// What every game scene holds: camera, colour schemes, places, the variant's fisherman and
// parts, confetti and, created last so that every listener of the first OnLevelLoaded is already
// there, the GameController.
void buildGameSceneCommon(sc::World& world, GameVariant variant);

}  // namespace Brindle::Gameplay
