/*
 * Connects the game's static events to the SDK found in the world. Creation waits only for the
 * SDK's initialisation; once that is reported, the handler listens to level events and
 * advertisement requests, and then lets the remote config loader lead on to the start-up
 * continuation. From then on level events become analytics and banner calls, while advertisement
 * results return through OnInterstitialCompleted or the requester's own callback.
 */
#include "services/PylonHandler.h"

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "services/sdk/PylonSdk.h"

namespace Kestrel::Distribution {

namespace {
constexpr int kStartupFrameRate = 60;
// Analytics take a score; the game reports every finished level with the same one.
constexpr int kScore = 1;
}  // namespace

using Brindle::Gameplay::GameController;

// Callable at any time: the bound check comes before the world is touched, and a world without the
// SDK gives false.
bool PylonHandler::IsRewardedAvailable() {
  if (!Brindle::Gameplay::Runtime::isBound()) return false;
  const PylonSdk* sdk = Brindle::Gameplay::Runtime::world().findSystem<PylonSdk>();
  return sdk && sdk->IsRewardedVideoAvailable();
}

bool PylonHandler::IsInterstitialWillShow() {
  if (!Brindle::Gameplay::Runtime::isBound()) return false;
  const PylonSdk* sdk = Brindle::Gameplay::Runtime::world().findSystem<PylonSdk>();
  return sdk && sdk->IsInterstitialAvailable();
}

void PylonHandler::OnCreate() {
  world().keepAcrossLoads(gameObject());
  remoteConfigLoader_ = world().findObjectOfType<Brindle::Gameplay::RemoteConfigLoader>();
  // Must follow the loader lookup: if the SDK has already initialised, the callback runs inside
  // this call and HandleInitFinished reads remoteConfigLoader_ straight away.
  initFinished_ = sdk().SubscribeOnInitFinishedEvent([this] { HandleInitFinished(); });
}

void PylonHandler::OnDestroy() {
  initFinished_.disconnect();
  dropListeners();
}

void PylonHandler::HandleInitFinished() {
  // Listeners go in before the config step, because that step ends in the continuation which leads
  // to the game scene; subscribed later, they could miss the first OnLevelLoaded.
  subscribeLevelEvents();
  subscribeRequestEvents();
  if (!remoteConfigLoader_) {
    sc::log::warn("warning: PylonHandler found no RemoteConfigLoader; the feature records stay as they are");
    // Without a loader start-up still goes on, through the same step the loader's callback would
    // have run.
    HandleRemoteConfigReady();
    return;
  }
  remoteConfigLoader_->Init([this] { HandleRemoteConfigReady(); });
}

void PylonHandler::HandleRemoteConfigReady() {
  world().setTargetFrameRate(kStartupFrameRate);
  if (!m_StartupContinuation) {
    sc::log::warn("warning: PylonHandler has no start-up continuation; start-up stops here");
    return;
  }
  m_StartupContinuation();
}

void PylonHandler::subscribeRequestEvents() {
  listen(OnInterstitialRequested, [this](const std::string& placement) { HandleInterstitialRequested(placement); });
  listen(OnRewardedRequested, [this](const std::function<void(bool)>& callback, const std::string& placement) {
    HandleRewardedRequested(callback, placement);
  });
}

void PylonHandler::HandleInterstitialRequested(const std::string& placement) {
  sc::log::info("Show interstitial: {}", placement);
  // The SDK runs this callback at once when it can show nothing, so a requester waiting for
  // OnInterstitialCompleted is released in that case too.
  sdk().ShowInterstitial([] { OnInterstitialCompleted.raise(); }, placement);
}

void PylonHandler::HandleRewardedRequested(const std::function<void(bool)>& callback, const std::string& placement) {
  if (!sdk().IsRewardedVideoAvailable()) {
    sc::log::info("Rewarded video: {} -> unavailable", placement);
    if (callback) callback(false);
    return;
  }
  sdk().ShowRewardedVideo(callback, placement);
}

void PylonHandler::subscribeLevelEvents() {
  listen(GameController::OnLevelLoaded, [this](int levelIndex) { ListenLevelLoaded(levelIndex); });
  listen(GameController::OnLevelStarted, [this] { ListenLevelStarted(); });
  listen(GameController::OnLevelComplete, [this] { ListenLevelComplete(); });
  listen(GameController::OnLevelFail, [this] { ListenLevelFail(); });
  listen(GameController::OnLevelRestarted, [this] { ListenLevelRestarted(); });
}

void PylonHandler::ListenLevelLoaded(int) {
  if (!gameInteractableReported_) {
    gameInteractableReported_ = true;
    sdk().OnGameInteractable();
  }
  // The banner waits for the first load whose level number is not 1 and is asked for once: loads
  // of 1, 1, 2, 3 show it at the third. The flag lasts across scenes because the object does.
  if (!bannerShown_ && GameController::_currentUILevel != 1) {
    bannerShown_ = true;
    sdk().ShowBanner();
  }
}

void PylonHandler::ListenLevelStarted() { sdk().OnGameStarted(GameController::GetCurrentLevelUI()); }

void PylonHandler::ListenLevelComplete() { sdk().OnGameFinished(true, kScore, GameController::GetCurrentLevelUI()); }

void PylonHandler::ListenLevelFail() { sdk().OnGameFinished(false, kScore, GameController::GetCurrentLevelUI()); }

// A restart is recorded as a game finished without completion, just like a fail.
void PylonHandler::ListenLevelRestarted() { sdk().OnGameFinished(false, kScore, GameController::GetCurrentLevelUI()); }

PylonSdk& PylonHandler::sdk() const { return world().system<PylonSdk>(); }

// Back as a new process finds them (sc::StaticState).
namespace {
// Initialising this constant registers the reset; its value is not read. The events are static and
// outlive any world, so their subscribers have to be cleared explicitly.
[[maybe_unused]] const bool kPylonHandlerStaticsOwned = sc::StaticState::registerReset("PylonHandler", [] {
  PylonHandler::OnInterstitialRequested.clear();
  PylonHandler::OnInterstitialCompleted.clear();
  PylonHandler::OnRewardedRequested.clear();
});
}  // namespace

}  // namespace Kestrel::Distribution
