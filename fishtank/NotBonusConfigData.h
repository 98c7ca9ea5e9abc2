#pragma once
// A marker on the happiness bar; no behaviour goes with it.

#include "fishtank/FishTankBonusConfigData.h"

namespace Kestrel::FishTank {

class NotBonusConfigData : public FishTankBonusConfigData {};

}  // namespace Kestrel::FishTank
