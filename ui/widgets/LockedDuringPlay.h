#pragma once
// Keeps its object's button out of reach while a level is being played: the scene it leads to
// would be opened over the level under way, and coming back would start that level again. The
// button shows its disabled colours from the level's first touch until it is won or lost.

#include "engine/core/Behaviour.h"

namespace Brindle::UI {

class LockedDuringPlay : public sc::Behaviour {
 public:
  // Started and neither won nor lost yet.
  static bool LevelInPlay();

 protected:
  void OnUpdate() override;
};

}  // namespace Brindle::UI
