#pragma once
// The game's build list: every scene, in build order. Index 0 is where every run starts.

namespace sc {
class World;
}

void registerScenes(sc::World& world);
