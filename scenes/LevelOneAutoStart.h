#pragma once
// Starts level number 1 as soon as it is loaded, without the play button. This belongs to the
// screens of the user interface, which will take it over; until they exist a game scene carries
// this stand-in so that a first start plays at once.

#include "engine/core/Behaviour.h"

namespace Brindle::Gameplay {

class LevelOneAutoStart : public sc::Behaviour {
 protected:
  void OnCreate() override;
};

}  // namespace Brindle::Gameplay
