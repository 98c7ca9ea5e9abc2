/*
 * Raises OnMultiplyChanged with each value it is given, repeats included.
 */
#include "goals/CoinMultiplierController.h"

namespace Brindle::Gameplay {

void CoinMultiplierController::ListenMultiplySelected(int value) { OnMultiplyChanged.raise(value); }

}  // namespace Brindle::Gameplay
