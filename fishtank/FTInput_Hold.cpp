/*
 * Follows one press through down, continuous and up, with m_StartDownTime as its state and kNoHold
 * meaning that no hold is being timed. After the dead zone the hold claims the manager's shared
 * ActiveInput, if no other gesture has it, and gives it up on release.
 */
#include "fishtank/FTInput_Hold.h"

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/ui/UiEventSystem.h"
#include "fishtank/FishTankInputManager.h"

namespace Kestrel::FishTank {

bool FTInput_Hold::PointerOverInterface() const {
  return m_InputManager->world().system<sc::UiEventSystem>().isPointerOverBlockingElement();
}

float FTInput_Hold::Now() const { return static_cast<float>(m_InputManager->world().time().time); }

void FTInput_Hold::ListenToDown() {
  if (PointerOverInterface()) {
    m_StartDownTime = kNoHold;
    return;
  }
  FishTankInput::ListenToDown();
  m_StartDownTime = Now();
  IsStarting.raise(*this);
}

void FTInput_Hold::ListenToContinuous() {
  if (PointerOverInterface()) {
    m_StartDownTime = kNoHold;
    return;
  }
  FishTankInput::ListenToContinuous();
  // Written so that no hold under way (the largest float) never reaches the dead zone.
  const bool heldLongEnough = m_StartDownTime != kNoHold && Now() >= m_StartDownTime + m_HoldingDurationDeadZone;
  // With a dead zone of 0.5 and a press at 2.0, the claim comes on the first frame at or after
  // 2.5.
  if (heldLongEnough && !IsActiveInput() && !m_InputManager->ActiveInput) m_InputManager->ActiveInput = this;
  if (IsActiveInput()) IsTriggered.raise(*this);
}

void FTInput_Hold::ListenToUp() {
  FishTankInput::ListenToUp();
  // Given up before IsEnding is raised, so its listeners find the manager free for another
  // gesture.
  if (IsActiveInput()) m_InputManager->ActiveInput = nullptr;
  m_StartDownTime = kNoHold;
  IsEnding.raise(*this);
}

namespace {
[[maybe_unused]] const bool kFTInput_HoldStaticsOwned = sc::StaticState::registerReset("FTInput_Hold", [] {
  FTInput_Hold::IsStarting.clear();
  FTInput_Hold::IsTriggered.clear();
  FTInput_Hold::IsEnding.clear();
});
}  // namespace

}  // namespace Kestrel::FishTank
