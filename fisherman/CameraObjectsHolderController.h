#pragma once
// The standard scene's views by virtual camera: the upgrade view while the player shops before a
// level (from level number 2 on, when there is something to shop with), the level-complete view
// after a win. The camera's brain shows the best live virtual camera and blends between them; with
// neither on, the gameplay view underneath shows.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class GameObject;
}

namespace Brindle::Gameplay {

class CameraObjectsHolderController : public sc::Behaviour {
 public:
  // --- scene layout: objects carrying virtual cameras ---
  sc::Ref<sc::GameObject> levelCompleteVirtualCamera;
  sc::Ref<sc::GameObject> upgradeVirtualCamera;

 protected:
  void OnCreate() override;

 private:
  void ListenLevelLoaded();
  void ListenLevelStarted();
  void ListenLevelComplete();
};

}  // namespace Brindle::Gameplay
