/*
 * Puts the configuration loader and Preload on one object, the loader first so that it is there
 * when Preload is added.
 */
#include "core/DebugRemoteConfigData.h"
#include "core/Preload.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "scenes/SceneBuilders.h"

namespace Brindle::Gameplay {

void buildLoaderScene(sc::World& world, sc::Scene&) {
  sc::GameObject& preload = world.createObject("Preload");
  preload.addComponent<RemoteConfigLoader>().m_DebugConfigData = Data::DebugRemoteConfigData::Load(Runtime::assets());
  preload.addComponent<Preload>();
}

}  // namespace Brindle::Gameplay
