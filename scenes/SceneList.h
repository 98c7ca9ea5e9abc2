#pragma once
// The game's build list: every scene, in build order. Index 0 is where every run starts; index 1
// is the game scene that the fish tank returns to. Registering the scenes also registers the level
// templates of the designer data bound to the game's runtime.

namespace sc {
class World;
}

void registerScenes(sc::World& world);
