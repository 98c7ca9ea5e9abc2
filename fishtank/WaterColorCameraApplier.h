#pragma once
// Gives the camera's background the water colour whenever it changes.

#include "engine/core/Behaviour.h"

namespace Kestrel::FishTank {

class WaterColorCameraApplier : public sc::Behaviour {
 protected:
  void OnCreate() override;
};

}  // namespace Kestrel::FishTank
