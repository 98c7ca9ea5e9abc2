#pragma once
// With the fish tank on (and its scene in the build), the aquarium screen's play button waits on
// level 3 until the player has put a first fish into the tank, so that the tank is visited first.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class CanvasGroup;
}

namespace Brindle::UI {

class AquariumUIController : public sc::Behaviour {
 public:
  static constexpr int kFishTankIntroLevel = 3;

  sc::Ref<sc::CanvasGroup> playButtonCanvasGroup;

  void ListenShowAquarium();

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::UI
