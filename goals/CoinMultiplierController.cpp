#include "engine/core/StaticState.h"
#include "goals/CoinMultiplierController.h"

namespace Brindle::Gameplay {

void CoinMultiplierController::ListenMultiplySelected(int value) { OnMultiplyChanged.raise(value); }

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kCoinMultiplierControllerStaticsOwned = sc::StaticState::registerReset("CoinMultiplierController", [] {
  CoinMultiplierController::OnMultiplyChanged.clear();
});
}  // namespace

}  // namespace Brindle::Gameplay
