#pragma once
// The idle-arcade yard's trigger zones and the base of its tables, heard through them.

#include "variants/PlayerMovementController.h"
#include "variants/PlayerTriggerZone.h"

namespace Brindle::IdleArcade {

using PlayerTriggerZone = Variants::PlayerTriggerZoneOf<PlayerMovementController>;
using BaseTableController = Variants::BaseTableControllerOf<PlayerMovementController>;

}  // namespace Brindle::IdleArcade
