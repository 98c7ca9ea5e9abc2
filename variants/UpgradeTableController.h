#pragma once
// The upgrade table: standing at it opens the upgrade panel; walking off closes it.

#include "engine/core/Event.h"
#include "variants/IdleArcadeZone.h"

namespace Brindle::IdleArcade {

class UpgradeTableController : public BaseTableController {
 public:
  static inline sc::Event<> OnShowUpgradeRequested;
  static inline sc::Event<> OnHideUpgradeRequested;

  void ListenPlayerEntered(PlayerMovementController&) override { OnShowUpgradeRequested.raise(); }
  void ListenPlayerExited(PlayerMovementController&) override { OnHideUpgradeRequested.raise(); }
};

}  // namespace Brindle::IdleArcade
