#pragma once
// A point on one of the fisherman's hands that holds an end of the rope: the right hand takes the
// middle-and-end attachment, the left hand the one between middle and end. While the victory
// dance plays the point drops to the fisherman's feet, free of the hand; the next level load puts
// it back.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class Transform;
}

namespace Brindle::Gameplay {

class PlayerController;

class RopeAttachmentController : public sc::Behaviour {
 public:
  bool isRight = false;

 protected:
  void OnCreate() override;

 private:
  void ListenLevelComplete();
  void ListenLevelLoaded();

  sc::Ref<sc::Transform> startParent;
  sc::Ref<PlayerController> playerController;
};

}  // namespace Brindle::Gameplay
