/*
 * Opens the offer, waits for one of two answers and closes again. Show stores the wanted net
 * level; NoThanks closes at once, while RequestVideo raises a rewarded request whose result comes
 * back through HandleVideoEnded. videoRequested_ shuts off both answers while a result is pending,
 * and opening_ ties a result to the opening that asked for it. The back button is hooked after a
 * delay or after a failed video, and unhooked on Hide, RequestVideo and OnDestroy.
 */
#include "goals/RV_NetTooSmallPopup.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fisherman/InputController.h"
#include "fisherman/PlayerController.h"
#include "services/PylonHandler.h"
#include "services/sdk/PylonSdk.h"
#include "ui/widgets/ScreenEvents.h"

namespace Brindle::UI {

using Gameplay::GameController;
using Kestrel::Distribution::PylonHandler;

void RV_NetTooSmallPopup::OnCreate() {
  if (auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>())
    rewardedLoaded_ = sdk->SubscribeOnRewardedVideoLoaded([this](bool) { refreshVideoButton(); });
  if (sc::Button* video = _requestVideoButton.get()) listen(video->onClick, [this] { RequestVideo(); });
  if (sc::Button* noThanks = _noThanksButton.get()) listen(noThanks->onClick, [this] { NoThanks(); });
}

void RV_NetTooSmallPopup::OnDestroy() {
  // The callback holds a bare this, so the subscription has to end with the popup.
  if (auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>()) sdk->UnsubscribeOnRewardedVideoLoaded(rewardedLoaded_);
  unhookBackButton();
  dropListeners();
}

bool RV_NetTooSmallPopup::IsShown() const {
  const sc::GameObject* body = _content.get();
  return body && body->activeSelf();
}

void RV_NetTooSmallPopup::Show(int _FishSize, int _NetSize) {
  ++opening_;
  videoRequested_ = false;
  // For a fish of level 5 and a net of level 3 the amount is 2 and the target 5; the upgrade later
  // gets the target, not the difference.
  m_UpgradeAmount = _FishSize - _NetSize;
  targetNetSize = _FishSize;
  if (sc::GameObject* body = _content.get()) body->setActive(true);
  refreshVideoButton();
  // A hook still pending from an earlier Show would otherwise fire too early in this opening.
  unhookBackButton();
  // Unscaled: the back button must come alive even while the game is slowed down.
  _handleBackButtonDelayed = world().system<sc::TweenSystem>().delayedCall(
      *this, kBackButtonDelay, [this] { hookBackButton(); }, true);
}

void RV_NetTooSmallPopup::Hide() {
  if (sc::GameObject* body = _content.get()) body->setActive(false);
  unhookBackButton();
}

void RV_NetTooSmallPopup::unhookBackButton() {
  _handleBackButtonDelayed.kill();
  backButton_.disconnect();
}

void RV_NetTooSmallPopup::hookBackButton() {
  backButton_.disconnect();
  backButton_ = Gameplay::InputController::BackButtonPressed.subscribe([this] {
    if (IsShown()) NoThanks();
  });
}

void RV_NetTooSmallPopup::refreshVideoButton() {
  if (sc::Button* video = _requestVideoButton.get())
    video->setInteractable(!videoRequested_ && PylonHandler::IsRewardedAvailable());
  if (sc::Button* noThanks = _noThanksButton.get()) noThanks->setInteractable(!videoRequested_);
}

void RV_NetTooSmallPopup::NoThanks() {
  if (!IsShown() || videoRequested_) return;
  GameController::IsDuringGameplay(true);
  // The net blocked the fisherman when it met the fish.
  if (Gameplay::PlayerController* fisherman = Gameplay::PlayerController::Instance()) fisherman->UnlockInput();
  ScreenEvents::OnUIButtonClick.raise();
  Hide();
}

void RV_NetTooSmallPopup::RequestVideo() {
  if (videoRequested_ || !IsShown()) return;
  unhookBackButton();
  // Set before the raise: a handler that answers inside it clears the flag again, and setting it
  // afterwards would leave both buttons dead.
  videoRequested_ = true;
  refreshVideoButton();
  ScreenEvents::OnUIButtonClick.raise();
  sc::Ref<RV_NetTooSmallPopup> self(this);
  // A result asked for in opening 3 that arrives when opening_ is 4 is dropped, so an old video
  // cannot raise the net for a new fish.
  const int opening = opening_;
  PylonHandler::OnRewardedRequested.raise(
      [self, opening](bool isSuccess) {
        RV_NetTooSmallPopup* popup = self.get();
        if (popup && popup->opening_ == opening && popup->IsShown()) popup->HandleVideoEnded(isSuccess);
      },
      kPlacement);
}

void RV_NetTooSmallPopup::HandleVideoEnded(bool isSuccess) {
  videoRequested_ = false;
  if (!isSuccess) {
    sc::log::info("No rewarded success");
    refreshVideoButton();
    // Still open: the back button answers no-thanks again.
    hookBackButton();
    return;
  }
  // Calling an empty std::function throws, hence the test.
  if (forceUpgradeNet) forceUpgradeNet(targetNetSize);
  Hide();
  GameController::IsDuringGameplay(true);
}

}  // namespace Brindle::UI
