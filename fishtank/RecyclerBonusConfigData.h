#pragma once
// The magnet in the level that pulls floating rubbish to itself.

#include "fishtank/FishTankBonusConfigData.h"

namespace Kestrel::FishTank {

class RecyclerBonusConfigData : public FishTankBonusConfigData {};

}  // namespace Kestrel::FishTank
