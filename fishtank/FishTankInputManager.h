#pragma once
// The tank's touch input: passes the primary pointer's press, hold and release to its gesture
// recognisers every frame (one hold of a second). Only while the happiness feature is on.

#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace Kestrel::FishTank {

class FishTankInput;

class FishTankInputManager : public sc::Behaviour {
 public:
  static constexpr float kHoldDeadZone = 1.0f;

  FishTankInput* ActiveInput = nullptr;
  std::vector<std::unique_ptr<FishTankInput>> Inputs;

  FishTankInputManager();
  ~FishTankInputManager() override;

 protected:
  void OnUpdate() override;
};

}  // namespace Kestrel::FishTank
