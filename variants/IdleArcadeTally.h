#pragma once
// The catch tally of the idle-arcade variant: fish go into the fisherman's bucket instead of
// paying. Only as many fish as the bucket has room for when the net comes back are tallied; the
// rest are skipped without a sound. Each tallied fish flies to its cell (a rare one always after
// its moment), counts there, goes into the bucket and adds its price to the level's earnings;
// when the bucket is full the fisherman leaves the fishing spot. No coins fly. Rubbish flies to
// the trash icon as in every variant.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "goals/CatchTally.h"

#include <functional>

namespace Brindle::IdleArcade {

class IdleArcadeTally : public sc::Behaviour, public UI::CatchTally {
 public:
  // --- scene layout ---
  // The fisherman's bucket: a behaviour implementing Gameplay::CatchBucket.
  sc::Ref<sc::Behaviour> bucket;
  // What makes the fisherman leave the fishing spot once the bucket is full.
  std::function<void()> tryExitFromFishing;

  float Tally(UI::TargetsAmountController& panel, const Gameplay::CatchReport& report) override;

 private:
  int roomInBucket();

  bool warnedNoBucket_ = false;
};

}  // namespace Brindle::IdleArcade
