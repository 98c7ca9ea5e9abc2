#pragma once
// Slow motion of the fish while the net flies.

#include "fishtank/FishTankBonusConfigData.h"

namespace Kestrel::FishTank {

class SlowMotionBonusConfigData : public FishTankBonusConfigData {
 public:
  // The fish's speed factor at full slow motion.
  float TimeMultiplier = 0.33f;
  // Seconds for a full change of the factor between 1 and 0.
  float ActivationTime = 0.5f;

 protected:
  void ReadKindFields(sc::FieldReader& reader) override;
};

}  // namespace Kestrel::FishTank
