#include "scenes/SceneList.h"

#include "engine/core/World.h"

void registerScenes(sc::World& world) { world.addScene("Loader", {}); }
