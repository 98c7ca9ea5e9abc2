#include "variants/UpgradeTableController.h"

#include "engine/core/StaticState.h"

namespace Brindle::IdleArcade {

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kUpgradeTableStaticsOwned = sc::StaticState::registerReset("UpgradeTableController", [] {
  UpgradeTableController::OnShowUpgradeRequested.clear();
  UpgradeTableController::OnHideUpgradeRequested.clear();
});
}  // namespace

}  // namespace Brindle::IdleArcade
