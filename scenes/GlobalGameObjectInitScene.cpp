#include "core/DebugRemoteConfigData.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "core/SceneLoad.h"
#include "engine/core/World.h"
#include "scenes/SceneBuilders.h"
#include "services/PylonHandler.h"

namespace Brindle::Gameplay {

void buildGlobalGameObjectInitScene(sc::World& world, sc::Scene&) {
  world.createObject("RemoteConfigLoader").addComponent<RemoteConfigLoader>().m_DebugConfigData =
      Data::DebugRemoteConfigData::Load(Runtime::assets());
  // The fish inventory joins the kept objects with the fish catalogue; start-up will then load
  // the game scene from the inventory's initialisation. Until then it loads it at once.
  auto& pylon = world.createObject("PylonHandler").addComponent<Kestrel::Distribution::PylonHandler>();
  pylon.m_StartupContinuation = [&world] { world.loadScene(SceneLoad::GameSceneName()); };
}

}  // namespace Brindle::Gameplay
