/*
 * Simulates an advertising and analytics service on the world's unscaled clock. afterInput
 * compares that clock with two deadlines, the end of initialisation and the end of the
 * advertisement on screen. showing_ holds at most one advertisement: a Show call that is refused
 * answers its callback at once, while an accepted one is answered later by finishAd, which the
 * deadline or the player's choice reaches. Analytics calls do not depend on this state and go
 * straight to the log.
 */
#include "services/sdk/PylonSdk.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Kestrel::Distribution {

namespace {
// Unscaled time accumulates in float steps; a moment reached "now" must not wait another frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

PylonSdk::PylonSdk(sc::World& world)
    : world_(world), config_(ServicesConfig::defaults(false)), createdAt_(world.time().unscaledTime) {
  initEndsAt_ = createdAt_ + config_.initDelay;
}

void PylonSdk::configure(const ServicesSettings& settings) {
  settings_ = settings;
  config_ = ServicesConfig::load(settings.servicesFile, settings.headless);
  analytics_.setDirectory(settings.saveDir);
  // The delay counts from creation, not from this call: created at 10 s and configured at 11 s
  // with a delay of 3 s, the SDK is ready at 13 s. Once initialised, the deadline no longer
  // matters.
  if (!initialized_) initEndsAt_ = createdAt_ + config_.initDelay;
}

sc::Connection PylonSdk::SubscribeOnInitFinishedEvent(std::function<void()> callback) {
  if (!callback) return {};
  // A late subscriber is called before this returns and gets an empty connection, since the event
  // is raised only once.
  if (initialized_) {
    callback();
    return {};
  }
  return initFinished_.subscribe(std::move(callback));
}

void PylonSdk::OnGameInteractable() { sc::log::info("Game interactable"); }

void PylonSdk::ShowBanner() { sc::log::info("Show banner"); }

void PylonSdk::ShowGDPRSettings() { sc::log::info("Show GDPR settings"); }

void PylonSdk::OnGameStarted(const std::string& level) {
  analytics_.record({{"event", "game_started"}, {"level", level}});
}

void PylonSdk::OnGameFinished(bool completed, int score, const std::string& level) {
  analytics_.record({{"event", "game_finished"}, {"completed", completed}, {"score", score}, {"level", level}});
}

bool PylonSdk::IsInterstitialAvailable() const {
  // adShowing makes a second request fail while an advertisement is up, so the pending callback in
  // showing_ is not overwritten.
  return initialized_ && !adShowing() && config_.interstitial == InterstitialMode::Shown;
}

void PylonSdk::ShowInterstitial(std::function<void()> onFinished, const std::string& placement) {
  if (!IsInterstitialAvailable()) {
    if (onFinished) onFinished();
    return;
  }
  ShowingAd ad;
  ad.placement = placement;
  ad.endsAt = now() + config_.adDuration;
  ad.interstitialFinished = std::move(onFinished);
  showing_ = std::move(ad);
}

bool PylonSdk::IsRewardedVideoAvailable() const {
  return initialized_ && !adShowing() && config_.rewarded != RewardedMode::Unavailable;
}

void PylonSdk::ShowRewardedVideo(std::function<void(bool)> onFinished, const std::string& placement) {
  if (!IsRewardedVideoAvailable()) {
    sc::log::info("Rewarded video: {} -> unavailable", placement);
    if (onFinished) onFinished(false);
    return;
  }
  ShowingAd ad;
  ad.placement = placement;
  ad.endsAt = now() + config_.adDuration;
  ad.rewarded = true;
  ad.rewardedFinished = std::move(onFinished);
  // Asked, the player watches to the end unless the video is closed early (CloseAdEarly).
  ad.watched = config_.rewarded != RewardedMode::Fail;
  showing_ = std::move(ad);
}

std::optional<PylonSdk::AdOnScreen> PylonSdk::AdShown() const {
  if (!showing_) return std::nullopt;
  AdOnScreen shown;
  shown.placement = showing_->placement;
  shown.rewarded = showing_->rewarded;
  // Clamped because the clock can pass endsAt before afterInput takes the advertisement down.
  shown.secondsLeft = std::max(0.0, showing_->endsAt - now());
  shown.playerAnswers = config_.rewarded == RewardedMode::Ask;
  return shown;
}

void PylonSdk::FinishAdNow() {
  if (!showing_) return;
  sc::log::info("Advertisement {}: finished by the player", showing_->placement);
  // Replaces the outcome chosen when the video was shown, so even RewardedMode::Fail ends in
  // success here.
  showing_->watched = true;
  finishAd();
}

void PylonSdk::CloseAdEarly() {
  if (!showing_) return;
  sc::log::info("Advertisement {}: closed early by the player", showing_->placement);
  showing_->watched = false;
  finishAd();
}

sc::Connection PylonSdk::SubscribeOnRewardedVideoLoaded(std::function<void(bool)> callback) {
  return rewardedVideoLoaded_.subscribe(std::move(callback));
}

void PylonSdk::UnsubscribeOnRewardedVideoLoaded(sc::Connection& subscription) { subscription.disconnect(); }

void PylonSdk::afterInput(sc::World&) {
  // With the tolerance, a clock at 4.9999995 already meets a deadline of 5.0. Initialisation is
  // checked first, so an advertisement started by one of its callbacks is already seen by the next
  // check.
  if (!initialized_ && now() >= initEndsAt_ - kTimeTolerance) finishInitialisation();
  if (showing_ && now() >= showing_->endsAt - kTimeTolerance) finishAd();
}

void PylonSdk::finishInitialisation() {
  // Set before the event is raised, so that callbacks find the SDK ready and can show
  // advertisements. Rewarded availability is announced last, which lets listeners added by those
  // callbacks hear it.
  initialized_ = true;
  sc::log::info("Services initialised");
  initFinished_.raise();
  initFinished_.clear();
  announceRewardedVideo();
}

void PylonSdk::finishAd() {
  // Taken off the screen first: the callback may ask for the next advertisement.
  ShowingAd ad = std::move(*showing_);
  showing_.reset();
  if (!ad.rewarded) {
    if (ad.interstitialFinished) ad.interstitialFinished();
    return;
  }
  sc::log::info("Rewarded video: {} -> {}", ad.placement, ad.watched ? "success" : "fail");
  if (ad.rewardedFinished) ad.rewardedFinished(ad.watched);
  // Announced after the callback: if that has already started another advertisement, availability
  // is false and nothing is raised.
  announceRewardedVideo();
}

void PylonSdk::announceRewardedVideo() {
  if (IsRewardedVideoAvailable()) rewardedVideoLoaded_.raise(true);
}

double PylonSdk::now() const { return world_.time().unscaledTime; }

}  // namespace Kestrel::Distribution
