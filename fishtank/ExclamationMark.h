#pragma once
// Turns its object to face the main camera every frame (the petting's exclamation mark).

#include "engine/core/Behaviour.h"

namespace Kestrel::FishTank {

class ExclamationMark : public sc::Behaviour {
 protected:
  void OnUpdate() override;
};

}  // namespace Kestrel::FishTank
