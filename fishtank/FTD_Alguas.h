#pragma once
// The plants of the tank, a little left of the middle; a new plant pops in.

#include "fishtank/FishTankDecoration.h"

namespace Kestrel::FishTank {

class FTD_Alguas : public FishTankDecoration {
 public:
  FTD_Alguas() { popsIn_ = true; }

  std::string DecorationName() const override;
  void SetPosition() override;
};

}  // namespace Kestrel::FishTank
