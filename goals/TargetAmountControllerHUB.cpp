#include "goals/TargetAmountControllerHUB.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "fisherman/PlayerController.h"
#include "goals/TargetsAmountController.h"

namespace Brindle::UI {

using Gameplay::GameController;

TargetsPanel* TargetAmountControllerHUB::TargetsAmountController() const {
  return Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled ? m_UiControllerNew.get() : m_UiController.get();
}

void TargetAmountControllerHUB::OnCreate() {
  listen(GameController::OnLevelLoaded, [this](int) { SetPanelShown(false); });
  listen(GameController::OnLevelStarted, [this] { SetPanelShown(true); });
}

void TargetAmountControllerHUB::OnStart() {
  if (Gameplay::PlayerController* fisherman = Gameplay::PlayerController::Instance()) {
    sc::Ref<TargetAmountControllerHUB> self(this);
    fisherman->tallyCatch = [self](bool withoutMoney) {
      if (TargetAmountControllerHUB* hub = self.get()) hub->Tally(withoutMoney);
    };
    tallySet_ = true;
  }
}

// The fisherman settles its catches by itself again.
void TargetAmountControllerHUB::OnDestroy() {
  if (!tallySet_) return;
  if (Gameplay::PlayerController* fisherman = Gameplay::PlayerController::Instance()) fisherman->tallyCatch = nullptr;
}

void TargetAmountControllerHUB::SetPanelShown(bool shown) {
  const TargetsPanel* chosen = TargetsAmountController();
  for (const sc::Ref<TargetsPanel>& panel : {m_UiController, m_UiControllerNew})
    if (TargetsPanel* p = panel.get()) p->gameObject().setActive(shown && p == chosen);
}

void TargetAmountControllerHUB::Tally(bool withoutMoney) {
  TargetsPanel* panel = TargetsAmountController();
  if (!panel) {
    world().system<sc::TweenSystem>().delayedCall(*this, kNoPanelWinCheckDelay, [] {
      if (Gameplay::PlayerController* player = Gameplay::PlayerController::Instance()) player->CheckWinCondition();
    });
    return;
  }
  if (withoutMoney)
    panel->VisualizeCathcedFishPickingWithoutMoney();
  else
    panel->VisualizeCathcedFishPicking();
}

}  // namespace Brindle::UI
