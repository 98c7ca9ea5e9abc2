#pragma once
// The first object of the game: waits in the loader scene until the services report that they
// have finished starting, lets the RemoteConfigLoader on the same object fill the feature records,
// then loads "GlobalGameObjectInit".

#include "core/RemoteConfigLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace Brindle::Gameplay {

class Preload : public sc::Behaviour {
 public:
  static constexpr int kFrameRate = 60;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleInitFinished();

  sc::Ref<RemoteConfigLoader> remoteConfigLoader_;
  sc::ScopedConnection initFinished_;
};

}  // namespace Brindle::Gameplay
