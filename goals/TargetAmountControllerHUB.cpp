/*
 * Connects the fisherman's catches with the panel layout in use. OnStart gives the fisherman two
 * callbacks that lead to Tally and to the panel's recycler display, and OnDestroy takes them back.
 * Level events show the chosen layout and hide both when a level has loaded.
 */
#include "goals/TargetAmountControllerHUB.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "fisherman/PlayerController.h"
#include "goals/CatchTally.h"
#include "goals/TargetsAmountController.h"

namespace Brindle::UI {

using Gameplay::GameController;

TargetsPanel* TargetAmountControllerHUB::TargetsAmountController() const {
  // The setting is read on each call and not cached, so callers should ask again instead of
  // keeping the pointer. The result is null if that layout is not set.
  return Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled ? m_UiControllerNew.get() : m_UiController.get();
}

void TargetAmountControllerHUB::OnCreate() {
  listen(GameController::OnLevelLoaded, [this](int) { SetPanelShown(false); });
  listen(GameController::OnLevelStarted, [this] { SetPanelShown(true); });
}

void TargetAmountControllerHUB::OnStart() {
  if (Gameplay::PlayerController* fisherman = Gameplay::PlayerController::Instance()) {
    sc::Ref<TargetAmountControllerHUB> self(this);
    // The callback may be called after the hub has gone; it then answers the fixed delay, so the
    // win check still has a time to wait.
    fisherman->tallyCatch = [self](const Gameplay::CatchReport& report) {
      TargetAmountControllerHUB* hub = self.get();
      return hub ? hub->Tally(report) : kNoPanelWinCheckDelay;
    };
    fisherman->showRecyclerRubbish = [self](const std::vector<sc::Ref<Gameplay::RubbishController>>& rubbish) {
      if (const TargetAmountControllerHUB* hub = self.get())
        if (TargetsPanel* panel = hub->TargetsAmountController()) panel->VisualizeRubbishCaughtInRecycler(rubbish);
    };
    // Records that the callbacks are the hub's, so OnDestroy does not clear ones it never set.
    tallySet_ = true;
  }
}

// The fisherman settles its catches by itself again.
void TargetAmountControllerHUB::OnDestroy() {
  if (!tallySet_) return;
  if (Gameplay::PlayerController* fisherman = Gameplay::PlayerController::Instance()) {
    fisherman->tallyCatch = nullptr;
    fisherman->showRecyclerRubbish = nullptr;
  }
}

void TargetAmountControllerHUB::SetPanelShown(bool shown) {
  const TargetsPanel* chosen = TargetsAmountController();
  for (const sc::Ref<TargetsPanel>& panel : {m_UiController, m_UiControllerNew})
    if (TargetsPanel* p = panel.get()) p->gameObject().setActive(shown && p == chosen);
}

float TargetAmountControllerHUB::Tally(const Gameplay::CatchReport& report) {
  TargetsPanel* panel = TargetsAmountController();
  if (!panel) return kNoPanelWinCheckDelay;
  // The cast gives null both for an unset reference and for a behaviour that is no CatchTally;
  // either way the panel does the tally.
  if (auto* tally = dynamic_cast<CatchTally*>(variantTally.get())) return tally->Tally(*panel, report);
  return panel->VisualizeCathcedFishPicking(report);
}

}  // namespace Brindle::UI
