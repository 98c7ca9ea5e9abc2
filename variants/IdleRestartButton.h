#pragma once
// The restart control of the idle-arcade yard: shown only while a level is being played.

#include "engine/core/Behaviour.h"

namespace Brindle::IdleArcade {

class IdleRestartButton : public sc::Behaviour {
 protected:
  void OnCreate() override;

 private:
  void setShown(bool shown);
};

}  // namespace Brindle::IdleArcade
