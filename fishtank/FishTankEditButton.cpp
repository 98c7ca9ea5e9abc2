/*
 * Turns each tap into a switch of the edit mode and announces it through a static event.
 */
#include "fishtank/FishTankEditButton.h"

#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Kestrel::FishTank {

void FishTankEditButton::OnCreate() {
  if (sc::Button* button = m_Button.get()) listen(button->onClick, [this] {
    // Flipped before the event is raised, so listeners receive the new state: the first tap sends
    // true.
    m_IsEditionActive = !m_IsEditionActive;
    OnEditButtonClicked.raise(m_IsEditionActive);
  });
}

namespace {
[[maybe_unused]] const bool kFishTankEditButtonStaticsOwned =
    sc::StaticState::registerReset("FishTankEditButton", [] { FishTankEditButton::OnEditButtonClicked.clear(); });
}  // namespace

}  // namespace Kestrel::FishTank
