/*
 * Sets the allowance back to 2 instead of adding to it, so unused pets do not pile up.
 */
#include "fishtank/PetFishData.h"

#include "core/GameController.h"

namespace Kestrel::FishTank {

void PetFishData::OnCreate() {
  using Brindle::Gameplay::GameController;
  listen(GameController::OnLevelComplete, [this] { NbPetRemaining = kPetsPerLevel; });
  listen(GameController::OnLevelFail, [this] { NbPetRemaining = kPetsPerLevel; });
}

}  // namespace Kestrel::FishTank
