/*
 * Creation subscribes to the services' finish event; its handler fills the feature records and
 * only then asks for the next scene.
 */
#include "core/Preload.h"

#include "core/SceneLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/sdk/PylonSdk.h"

namespace Brindle::Gameplay {

void Preload::OnCreate() {
  remoteConfigLoader_ = gameObject().getComponent<RemoteConfigLoader>();
  world().setTargetFrameRate(kFrameRate);
  initFinished_ =
      world().system<Kestrel::Distribution::PylonSdk>().SubscribeOnInitFinishedEvent([this] { HandleInitFinished(); });
}

void Preload::OnDestroy() { initFinished_.disconnect(); }

void Preload::HandleInitFinished() {
  // Dropped first, so a repeated event cannot start the fill and the scene load again.
  initFinished_.disconnect();
  sc::World& startWorld = world();
  // Captures the world rather than this, so the callback does not depend on this object.
  auto loadGlobalObjects = [&startWorld] { startWorld.loadScene(SceneLoad::kGlobalObjectsScene); };
  if (!remoteConfigLoader_) {
    sc::log::warn("warning: Preload found no RemoteConfigLoader beside it; the feature records keep their defaults");
    loadGlobalObjects();
    return;
  }
  remoteConfigLoader_->Init(loadGlobalObjects);
}

}  // namespace Brindle::Gameplay
