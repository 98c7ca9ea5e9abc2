#pragma once
// A slot of the tank that only stands where a decoration's choice is raised, for the tests of
// what a choice sounds and feels like.

#include "fishtank/FishTankDecoration.h"

#include <string>

namespace sound_test_support {

class TankSlotStandIn : public Kestrel::FishTank::FishTankDecoration {
 public:
  std::string DecorationName() const override { return "StandIn"; }
  void SetPosition() override {}
};

}  // namespace sound_test_support
