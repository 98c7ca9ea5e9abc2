#pragma once
// The colour of the tank's water: showing an option tints the fog and tells the colour appliers.
// It has no place in the tank.

#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "fishtank/FishTankDecoration.h"

namespace Kestrel::FishTank {

class FTD_WaterColor : public FishTankDecoration {
 public:
  static inline sc::Event<sc::Color> OnWaterColorChanged;

  std::string DecorationName() const override;
  void SetCurrentDecorationAs(int index, bool animated) override;
  void SetPosition() override {}
};

}  // namespace Kestrel::FishTank
