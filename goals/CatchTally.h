#pragma once
// Another way of tallying a catch on the target panel, for a game variant whose catch does not
// go straight to the money (the idle arcade fills a bucket). A behaviour implements it and the
// target hub holds that behaviour; without one the panel's own tally runs.

#include "fisherman/CatchReport.h"

namespace Brindle::UI {

class TargetsAmountController;

class CatchTally {
 public:
  // Animates the report on the panel; answers the seconds of game time until the win check.
  virtual float Tally(TargetsAmountController& panel, const Gameplay::CatchReport& report) = 0;

 protected:
  ~CatchTally() = default;
};

}  // namespace Brindle::UI
