#pragma once
// The rocks of the tank, right of the middle; a new rock pops in.

#include "fishtank/FishTankDecoration.h"

namespace Kestrel::FishTank {

class FTD_Rock : public FishTankDecoration {
 public:
  FTD_Rock() { popsIn_ = true; }

  std::string DecorationName() const override;
  void SetPosition() override;
};

}  // namespace Kestrel::FishTank
