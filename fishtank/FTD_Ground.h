#pragma once
// The tank's ground piece, in the middle towards the back.

#include "fishtank/FishTankDecoration.h"

namespace Kestrel::FishTank {

class FTD_Ground : public FishTankDecoration {
 public:
  std::string DecorationName() const override;
  void SetPosition() override;
};

}  // namespace Kestrel::FishTank
