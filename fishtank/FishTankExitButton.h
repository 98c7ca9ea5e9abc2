#pragma once
// Leaves the tank for the game scene. That is build index 1, the standard game; a player of a
// walking variant goes back to that variant's own game scene, which is the one the feature records
// chose at start-up.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace sc {
class Button;
}

namespace Kestrel::FishTank {

class FishTankExitButton : public sc::Behaviour {
 public:
  sc::Ref<sc::Button> m_Button;

  void Exit();
  // The game scene this player's variant plays in.
  static std::string GameSceneName();

 protected:
  void OnCreate() override;
};

}  // namespace Kestrel::FishTank
