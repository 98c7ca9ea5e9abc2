/*
 * Owns the gesture recognisers and feeds them the pointer's state each frame.
 */
#include "fishtank/FishTankInputManager.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/World.h"
#include "fishtank/FTInput_Hold.h"

namespace Kestrel::FishTank {

FishTankInputManager::FishTankInputManager() { Inputs.push_back(std::make_unique<FTInput_Hold>(*this, kHoldDeadZone)); }

// Defined here because the header only declares FishTankInput, and unique_ptr needs the full type
// to delete it.
FishTankInputManager::~FishTankInputManager() = default;

void FishTankInputManager::OnUpdate() {
  if (!Brindle::Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled) return;
  const sc::Input& input = world().input();
  for (const std::unique_ptr<FishTankInput>& gesture : Inputs) {
    // Separate tests, so a press and release seen in one frame both arrive, in that order.
    if (input.pointerPressed()) gesture->ListenToDown();
    if (input.pointerHeld()) gesture->ListenToContinuous();
    if (input.pointerReleased()) gesture->ListenToUp();
  }
}

}  // namespace Kestrel::FishTank
