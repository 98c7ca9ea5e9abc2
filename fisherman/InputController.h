#pragma once
// The device's back button (Escape on a desktop, a phone's back key, a game controller's back
// button): each frame it is pressed, BackButtonPressed is raised. A panel that answers the back
// button subscribes while it is shown.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Brindle::Gameplay {

class InputController : public sc::Behaviour {
 public:
  static inline sc::Event<> BackButtonPressed;

 protected:
  void OnUpdate() override;
};

}  // namespace Brindle::Gameplay
