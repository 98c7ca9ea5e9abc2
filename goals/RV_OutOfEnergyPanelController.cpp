/*
 * Decides on each failure whether to offer a revive or only advice, and carries out the answer.
 * Show compares lastShowedLevel with the current level to pick the button pair; RequestVideo leads
 * through HandleVideoEnded back into the same attempt, while the other buttons go through
 * restartLevel. videoRequested_ blocks every button path while a result is pending, and a changed
 * opening_ makes a late result void. A level start clears lastShowedLevel, so the next attempt
 * gets its own offer.
 */
#include "goals/RV_OutOfEnergyPanelController.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fisherman/PlayerController.h"
#include "services/PylonHandler.h"
#include "services/sdk/PylonSdk.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/ScreenEvents.h"

namespace Brindle::UI {

namespace {

using Gameplay::GameController;
using Kestrel::Distribution::Localization;
using Kestrel::Distribution::PylonHandler;

// A button the scene does not provide is passed over, so a layout may lack some of them.
void setShown(const sc::Ref<sc::Button>& button, bool shown) {
  if (sc::Button* b = button.get()) b->gameObject().setActive(shown);
}

}  // namespace

void RV_OutOfEnergyPanelController::OnCreate() {
  // Read once here: a later change to initialPlayerData does not reach the amount a revive gives.
  energyIncreaseAmount = initialPlayerData.EnergyForRV();
  if (auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>())
    rewardedLoaded_ = sdk->SubscribeOnRewardedVideoLoaded([this](bool) { refreshVideoButton(); });
  if (sc::Button* video = requestVideoButton.get()) listen(video->onClick, [this] { RequestVideo(); });
  if (sc::Button* skip = skipRewardButton.get()) listen(skip->onClick, [this] { LeaveForUpgrades(); });
  if (sc::Button* again = tryAgainButton.get()) listen(again->onClick, [this] { TryAgain(); });
  if (sc::Button* upgrade = upgradeButton.get()) listen(upgrade->onClick, [this] { LeaveForUpgrades(); });
  // Without this reset, replaying the same level number would look like a second failure of one
  // attempt and get no video offer.
  listen(GameController::OnLevelStarted, [this] { lastShowedLevel = -1; });
  // A catch still being counted can win the attempt after all: then there is nothing to revive.
  listen(GameController::OnLevelComplete, [this] {
    if (!IsShown()) return;
    ++opening_;  // a video still playing must not revive a won level
    videoRequested_ = false;
    Hide();
  });
}

void RV_OutOfEnergyPanelController::OnDestroy() {
  if (auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>()) sdk->UnsubscribeOnRewardedVideoLoaded(rewardedLoaded_);
  dropListeners();
}

bool RV_OutOfEnergyPanelController::IsShown() const {
  const sc::GameObject* body = content.get();
  return body && body->activeSelf();
}

void RV_OutOfEnergyPanelController::Show() {
  ++opening_;
  videoRequested_ = false;
  if (sc::GameObject* body = content.get()) body->setActive(true);
  // First failure on level 4: lastShowedLevel is -1, so the video is offered and 4 is stored. A
  // revive does not start the level anew, so the next failure finds 4 == 4 and shows the advice.
  const bool offeredThisAttempt = lastShowedLevel == GameController::_currentUILevel;
  setShown(requestVideoButton, !offeredThisAttempt);
  setShown(skipRewardButton, !offeredThisAttempt);
  setShown(tryAgainButton, offeredThisAttempt);
  setShown(upgradeButton, offeredThisAttempt);
  const auto key = offeredThisAttempt ? Kestrel::Distribution::LocKeys::UpgradeToThrowMore
                                      : Kestrel::Distribution::LocKeys::RvReviveCopy;
  if (sc::Text* description = _description.get()) description->setText(Localization::GetTranslation(key));
  // Marked when the offer is shown, not when the video is watched, so a failed video does not earn
  // a second offer.
  if (!offeredThisAttempt) lastShowedLevel = GameController::_currentUILevel;
  refreshVideoButton();
}

void RV_OutOfEnergyPanelController::Hide() {
  setShown(skipRewardButton, false);
  if (sc::GameObject* body = content.get()) body->setActive(false);
}

void RV_OutOfEnergyPanelController::refreshVideoButton() {
  if (sc::Button* video = requestVideoButton.get())
    video->setInteractable(!videoRequested_ && PylonHandler::IsRewardedAvailable());
  // While the video plays the attempt is still open: leaving would throw the revive away.
  if (sc::Button* skip = skipRewardButton.get()) skip->setInteractable(!videoRequested_);
}

void RV_OutOfEnergyPanelController::RequestVideo() {
  if (videoRequested_ || !IsShown()) return;
  // Goes before the raise, because the handler may answer inside it and HandleVideoEnded must find
  // the flag already set to clear it.
  videoRequested_ = true;
  refreshVideoButton();
  ScreenEvents::OnUIButtonClick.raise();
  sc::Ref<RV_OutOfEnergyPanelController> self(this);
  const int opening = opening_;
  PylonHandler::OnRewardedRequested.raise(
      [self, opening](bool isSuccess) {
        RV_OutOfEnergyPanelController* panel = self.get();
        // The panel may be gone, closed or opened anew by the time the video ends; in each case
        // the result is ignored.
        if (panel && panel->opening_ == opening && panel->IsShown()) panel->HandleVideoEnded(isSuccess);
      },
      kPlacement);
}

void RV_OutOfEnergyPanelController::HandleVideoEnded(bool isSuccess) {
  videoRequested_ = false;
  if (!isSuccess) {
    sc::log::info("No rewarded success");
    refreshVideoButton();
    return;
  }
  // Raised while the panel is still open, so a listener that asks IsShown gets true.
  OnRevived.raise();
  Hide();
  if (Gameplay::PlayerController* fisherman = Gameplay::PlayerController::Instance())
    fisherman->AddEnergy(energyIncreaseAmount);
  GameController::IsDuringGameplay(true);
  GameController::LevelFinished = false;
}

void RV_OutOfEnergyPanelController::LeaveForUpgrades() { restartLevel(false); }

void RV_OutOfEnergyPanelController::TryAgain() { restartLevel(true); }

void RV_OutOfEnergyPanelController::restartLevel(bool startAtOnce) {
  // Also keeps a second click from restarting twice, since the first one has hidden the panel.
  if (!IsShown() || videoRequested_) return;
  Hide();
  GameController* game = gameController.get();
  if (!game) {
    sc::log::warn("warning: the out-of-energy panel has no GameController to restart the level");
    return;
  }
  // Restart comes first because it may start the level by itself; LevelStarted is read afterwards,
  // so StartLevel is not called a second time.
  game->Restart();
  // Level number 1 may already have started itself on loading.
  if (startAtOnce && !GameController::LevelStarted) GameController::StartLevel();
}

// Back as a new process finds them (sc::StaticState).
namespace {
// OnRevived is static and outlives the panels, so its handlers need clearing apart from them. The
// constant is there for the call that initialises it.
[[maybe_unused]] const bool kRV_OutOfEnergyPanelControllerStaticsOwned = sc::StaticState::registerReset("RV_OutOfEnergyPanelController", [] {
  RV_OutOfEnergyPanelController::OnRevived.clear();
});
}  // namespace

}  // namespace Brindle::UI
