/*
 * Ties one hotspot to one decoration slot. Init hands over the slot and hooks the tap, so a
 * hotspot does nothing until it has run; each tap then raises the static event, shows the popup
 * and fills it for that slot.
 */
#include "fishtank/InTankSelectionButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fishtank/FishTankDecoration.h"
#include "fishtank/FishTankPopup.h"

namespace Kestrel::FishTank {

void InTankSelectionButton::Init(FishTankDecoration& slot) {
  m_Decoration = slot;
  if (!m_Button) m_Button = gameObject().getComponentInChildren<sc::Button>(true);
  if (sc::Button* button = m_Button.get()) listen(button->onClick, [this] { Open(); });
}

void InTankSelectionButton::Open() {
  OnFishtankButtonClicked.raise();
  FishTankPopup* popup = FishTankPopup::Instance();
  FishTankDecoration* slot = m_Decoration.get();
  // Listeners have already heard of the tap here, even if nothing opens.
  if (!popup || !slot) return;
  popup->Display(true);
  popup->Init(*slot);
}

namespace {
[[maybe_unused]] const bool kInTankSelectionButtonStaticsOwned = sc::StaticState::registerReset(
    "InTankSelectionButton", [] { InTankSelectionButton::OnFishtankButtonClicked.clear(); });
}  // namespace

}  // namespace Kestrel::FishTank
