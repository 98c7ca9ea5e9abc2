/*
 * Records where the pointer was at the press, during the hold and at the release.
 */
#include "fishtank/FishTankInput.h"

#include "engine/core/World.h"
#include "fishtank/FishTankInputManager.h"

namespace Kestrel::FishTank {

bool FishTankInput::IsActiveInput() const { return m_InputManager->ActiveInput == this; }

sc::Vec2 FishTankInput::PointerPosition() const { return m_InputManager->world().input().pointerPosition(); }

// A recogniser that overrides these three must call them too, or its stored positions stay
// unchanged.
void FishTankInput::ListenToDown() { startPos_ = PointerPosition(); }
void FishTankInput::ListenToContinuous() { runningPos_ = PointerPosition(); }
void FishTankInput::ListenToUp() { endPos_ = PointerPosition(); }

}  // namespace Kestrel::FishTank
