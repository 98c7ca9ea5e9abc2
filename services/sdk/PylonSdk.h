#pragma once
// A local stand-in for the publisher's services SDK: start-up, remote configuration, interstitial
// and rewarded videos, banner, consent and analytics, all simulated from the --services file (see
// ServicesConfig). It runs on the world's frames, so headless runs repeat exactly:
//   - initialisation finishes once initDelay seconds of unscaled game time have passed since the
//     SDK was created; the configuration is delivered at that moment;
//   - an advertisement stays on screen for the configured duration of unscaled time, or until the
//     player finishes or closes it (AdOverlay shows it and offers those answers in "ask" mode).
// Only one advertisement shows at a time. Callbacks run on the main thread, from afterInput
// (at the start of a frame) or at once where noted.

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"
#include "engine/storage/JsonRecord.h"
#include "services/sdk/AnalyticsLog.h"
#include "services/sdk/ServicesConfig.h"
#include "services/sdk/ServicesSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace Kestrel::Distribution {

class PylonSdk final : public sc::WorldSystem {
 public:
  explicit PylonSdk(sc::World& world);

  // Reads the services file and takes the save folder; until then the built-in defaults apply.
  void configure(const ServicesSettings& settings);
  const ServicesSettings& settings() const { return settings_; }
  const ServicesConfig& config() const { return config_; }
  bool IsInitialized() const { return initialized_; }

  // Runs once initialisation has finished; at once (inside this call) when it already has.
  sc::Connection SubscribeOnInitFinishedEvent(std::function<void()> callback);

  // The record the configuration service delivered for that kind, or a new one when it delivered
  // none (or has not finished starting).
  template <class Record>
  Record GetItemOrDefault() const {
    Record record;
    if (!initialized_) return record;
    auto delivered = config_.remoteConfig.find(Record::kRecordName);
    if (delivered != config_.remoteConfig.end()) sc::json_record::fromJson(delivered->second, record);
    return record;
  }

  void OnGameInteractable();
  void ShowBanner();
  void ShowGDPRSettings();
  void OnGameStarted(const std::string& level);
  void OnGameFinished(bool completed, int score, const std::string& level);

  bool IsInterstitialAvailable() const;
  // onFinished runs whether or not anything was shown: after the duration when shown, at once
  // otherwise.
  void ShowInterstitial(std::function<void()> onFinished, const std::string& placement);

  bool IsRewardedVideoAvailable() const;
  // onFinished(true) when the video was watched to the end; false at once when none is available.
  void ShowRewardedVideo(std::function<void(bool)> onFinished, const std::string& placement);
  // The advertisement on screen, for the stand-in overlay that shows it; nothing while none is.
  struct AdOnScreen {
    std::string placement;
    bool rewarded = false;
    double secondsLeft = 0.0;
    // The player answers it (the "ask" mode): a video may be finished or closed early.
    bool playerAnswers = false;
  };
  std::optional<AdOnScreen> AdShown() const;
  // The player's answers while an advertisement shows: finished, a video counts as watched and
  // its reward follows; closed early, it does not. Nothing happens while none shows.
  void FinishAdNow();
  void CloseAdEarly();
  // Told true when a rewarded video is ready: once initialisation has finished and after each video.
  sc::Connection SubscribeOnRewardedVideoLoaded(std::function<void(bool)> callback);
  void UnsubscribeOnRewardedVideoLoaded(sc::Connection& subscription);

  void afterInput(sc::World& world) override;

 private:
  struct ShowingAd {
    std::string placement;
    double endsAt = 0.0;
    std::function<void()> interstitialFinished;
    bool rewarded = false;
    std::function<void(bool)> rewardedFinished;
    bool watched = false;
  };

  void finishInitialisation();
  void finishAd();
  void announceRewardedVideo();
  bool adShowing() const { return showing_.has_value(); }
  double now() const;

  sc::World& world_;
  ServicesSettings settings_;
  ServicesConfig config_;
  AnalyticsLog analytics_;
  double createdAt_ = 0.0;
  double initEndsAt_ = 0.0;
  bool initialized_ = false;
  sc::Event<> initFinished_;
  sc::Event<bool> rewardedVideoLoaded_;
  std::optional<ShowingAd> showing_;
};

}  // namespace Kestrel::Distribution
