#pragma once
// The game's side of the publisher's services. Other parts never call the SDK: they raise these
// events (PylonHandler::OnInterstitialRequested.raise("End of level")) and read the properties.
// One object of the start-up scene carries it and is kept across scene loads.
//
// Once the SDK has finished starting, the handler reports the level's life to analytics, serves
// the advertisement requests, fills the feature records again (RemoteConfigLoader::Init on the
// loader found in its scene) and then runs m_StartupContinuation, which the scene wires to the
// rest of the start-up (the fish inventory, then the game scene).

#include "core/RemoteConfigLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Kestrel::Distribution {

class PylonSdk;

class PylonHandler : public sc::Behaviour {
 public:
  static inline sc::Event<std::string> OnInterstitialRequested;
  static inline sc::Event<> OnInterstitialCompleted;
  static inline sc::Event<std::function<void(bool)>, std::string> OnRewardedRequested;

  // False while no world runs or the SDK has no video ready.
  static bool IsRewardedAvailable();
  // The stand-in SDK puts no display conditions on interstitials, so this is their availability.
  static bool IsInterstitialWillShow();

  // Scene layout: what start-up does once the feature records are filled.
  std::function<void()> m_StartupContinuation;

  void ListenLevelLoaded(int levelIndex);
  void ListenLevelStarted();
  void ListenLevelComplete();
  void ListenLevelFail();
  void ListenLevelRestarted();
  void HandleInterstitialRequested(const std::string& placement);
  void HandleRewardedRequested(const std::function<void(bool)>& callback, const std::string& placement);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleInitFinished();
  void subscribeLevelEvents();
  void subscribeRequestEvents();
  void HandleRemoteConfigReady();
  PylonSdk& sdk() const;

  sc::Ref<Brindle::Gameplay::RemoteConfigLoader> remoteConfigLoader_;
  sc::ScopedConnection initFinished_;
  bool gameInteractableReported_ = false;
  bool bannerShown_ = false;
};

}  // namespace Kestrel::Distribution
