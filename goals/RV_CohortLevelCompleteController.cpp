/*
 * Runs a showing of the level-complete screen from opening to the next level. Show resets the
 * showing's state and starts the bar, whose current value arrives through OnMultiplyChanged.
 * RequestVideo freezes the bar, and the video's answer leads to HandleVideoEnded, which pays the
 * bonus coin by coin. paidBonus_ counts what has been paid so far, so that Settle can add exactly
 * the rest when NextLevel closes the screen.
 */
#include "goals/RV_CohortLevelCompleteController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/CoinMultiplierController.h"
#include "goals/LevelEarnedMoney.h"
#include "goals/MultiplierBar.h"
#include "goals/StatusMoneyController.h"
#include "services/PylonHandler.h"
#include "services/sdk/PylonSdk.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/widgets/MainHeaderHub.h"

#include <string>

namespace Brindle::UI {

namespace {

constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
constexpr float kScaleBackSeconds = 1.0f;
constexpr int kCoinsPrewarmed = 30;

using Gameplay::GameController;
using Kestrel::Distribution::Localization;
using Kestrel::Distribution::PylonHandler;

void setShown(const sc::Ref<sc::Button>& button, bool shown) {
  if (sc::Button* b = button.get()) b->gameObject().setActive(shown);
}

void setText(const sc::Ref<sc::Text>& text, std::string value) {
  if (sc::Text* t = text.get()) t->setText(std::move(value));
}

}  // namespace

int RV_CohortLevelCompleteController::BestAmountMoneyCollected() {
  return Gameplay::Runtime::store().getInt(Data::PrefsKeys::BestCollectAmount, 0);
}

void RV_CohortLevelCompleteController::BestAmountMoneyCollected(int amount) {
  // With nothing stored the best reads as 0, so an amount of 0 or less is not written.
  if (amount > BestAmountMoneyCollected())
    Gameplay::Runtime::store().setInt(Data::PrefsKeys::BestCollectAmount, amount);
}

void RV_CohortLevelCompleteController::OnCreate() {
  // The event's own flag is ignored: refreshVideoButton asks for the availability itself.
  if (auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>())
    rewardedLoaded_ = sdk->SubscribeOnRewardedVideoLoaded([this](bool) { refreshVideoButton(); });
  if (sc::Button* video = requestVideoButton.get()) listen(video->onClick, [this] { RequestVideo(); });
  if (sc::Button* next = nextLevelButton.get()) listen(next->onClick, [this] { NextLevel(); });
  // Skipping settles too: it records the plain amount as the level's take.
  if (sc::Button* skip = skipRewardButton.get()) listen(skip->onClick, [this] { NextLevel(); });
  listen(Gameplay::CoinMultiplierController::OnMultiplyChanged, [this](int value) { ListenMultiplyChanged(value); });
}

void RV_CohortLevelCompleteController::OnDestroy() {
  if (auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>()) sdk->UnsubscribeOnRewardedVideoLoaded(rewardedLoaded_);
  dropListeners();
}

bool RV_CohortLevelCompleteController::IsShown() const {
  const sc::GameObject* screen = content.get();
  return screen && screen->activeSelf();
}

void RV_CohortLevelCompleteController::Show() { Show(CurrentLevelEarnedMoney(targetsPanels.get())); }

void RV_CohortLevelCompleteController::Show(std::optional<int> earnedMoney) {
  // A video answer still due from an earlier showing carries the old number and is dropped.
  ++opening_;
  if (!statusMoneyController)
    if (const MainHeaderHub* money = header.get()) statusMoneyController = money->MoneyController();
  earnedMoney_ = earnedMoney;
  // Set before RunForward, which reports its first section at once; a later reset could overwrite
  // the value that report brings.
  currentMultiply = kStartMultiply;
  payout_.reset();
  paidBonus_ = 0;
  videoRequested_ = false;
  videoEnded_ = false;
  if (sc::GameObject* screen = content.get()) screen->setActive(true);

  setShown(skipRewardButton, false);
  setShown(nextLevelButton, false);
  setShown(requestVideoButton, true);
  refreshVideoButton();
  refreshTexts();

  if (MultiplierBar* bar = multiplyAnimator.get()) {
    // HandleVideoEnded may have switched the bar off in the previous showing.
    bar->gameObject().setActive(true);
    bar->RunForward(multiplyAnimationRunSpeed);
  }
  scheduleSkipButton();
}

// Closes the screen without paying: a caller that owes the player money runs Settle first, as
// NextLevel does.
void RV_CohortLevelCompleteController::Hide() {
  cancelSkipButton();
  setShown(skipRewardButton, false);
  if (sc::GameObject* screen = content.get()) screen->setActive(false);
}

// Works the state out afresh instead of toggling it, so opening, a loaded video and a request can
// all call it in any order.
void RV_CohortLevelCompleteController::refreshVideoButton() {
  sc::Button* video = requestVideoButton.get();
  if (!video) return;
  // Nothing to multiply, or nowhere to pay it: no video worth watching.
  const bool payable = earnedMoney_.has_value() && statusMoneyController;
  video->setInteractable(payable && !videoRequested_ && PylonHandler::IsRewardedAvailable());
  // Skipping while the video plays would throw away what it pays.
  if (sc::Button* skip = skipRewardButton.get()) skip->setInteractable(!videoRequested_);
}

// Once the video has paid, a change here touches only the texts, because payout_ keeps the amounts
// it was made with.
void RV_CohortLevelCompleteController::ListenMultiplyChanged(int value) {
  currentMultiply = value;
  refreshTexts();
}

void RV_CohortLevelCompleteController::refreshTexts() {
  setText(claimMultiplyText,
          Localization::GetTranslation(Kestrel::Distribution::LocKeys::Claim) + " " + std::to_string(currentMultiply) + "x");
  // Empty means the earnings are unknown, which differs from 0: the amounts go blank instead of
  // reading "0".
  if (!earnedMoney_) {
    setText(claimAmountText, "");
    setText(skipText, "");
    return;
  }
  setText(claimAmountText, std::to_string(LevelCompletePayout::of(*earnedMoney_, currentMultiply).extraEarnedMoney));
  setText(skipText, std::to_string(*earnedMoney_));
}

void RV_CohortLevelCompleteController::scheduleSkipButton() {
  // Drops a delay left from an earlier call, so that an old timer cannot show the button too soon.
  cancelSkipButton();
  sc::Ref<sc::Button> skip = skipRewardButton;
  skipButtonDelay_ = world().system<sc::TweenSystem>().delayedCall(
      *this, showSkipButtonDelay, [skip] { setShown(skip, true); }, true);
}

void RV_CohortLevelCompleteController::cancelSkipButton() { skipButtonDelay_.kill(); }

void RV_CohortLevelCompleteController::RequestVideo() {
  // videoRequested_ is cleared only by Show, so a showing gets one request, even if its video
  // fails.
  if (videoRequested_ || !IsShown()) return;
  videoRequested_ = true;
  // Without this the delay could run out and show the skip button while the video plays.
  cancelSkipButton();
  refreshVideoButton();
  // At speed 0 the bar stops reporting, so the multiplier stays at the section where the player
  // clicked.
  if (MultiplierBar* bar = multiplyAnimator.get()) bar->SetSpeed(0.0f);
  // The answer can come after this object is gone, the screen is closed or it has been opened
  // again. A request made in opening 3 and answered in opening 4 fails the comparison and pays
  // nothing.
  sc::Ref<RV_CohortLevelCompleteController> self(this);
  const int opening = opening_;
  PylonHandler::OnRewardedRequested.raise(
      [self, opening](bool isSuccess) {
        RV_CohortLevelCompleteController* offer = self.get();
        if (offer && offer->opening_ == opening && offer->IsShown()) offer->HandleVideoEnded(isSuccess);
      },
      kPlacement);
}

void RV_CohortLevelCompleteController::HandleVideoEnded(bool isSuccess) {
  // Lifts the block in NextLevel, for a failed video too; otherwise the player could not leave the
  // screen.
  videoEnded_ = true;
  if (MultiplierBar* bar = multiplyAnimator.get()) bar->gameObject().setActive(false);
  if (isSuccess && earnedMoney_ && statusMoneyController) {
    OnCoinMultiply.raise();
    const LevelCompletePayout payout = LevelCompletePayout::of(*earnedMoney_, currentMultiply);
    extraEarnedMoney = payout.extraEarnedMoney;
    // The bonus is offered as the best amount here and the plain earnings in Settle; the larger of
    // the two stays.
    BestAmountMoneyCollected(extraEarnedMoney);
    payOut(payout);
  }
  setShown(nextLevelButton, true);
  setShown(skipRewardButton, false);
  setShown(requestVideoButton, false);
}

void RV_CohortLevelCompleteController::payOut(const LevelCompletePayout& payout) {
  // Must be set before the loop: flyCoin can call landCoin directly, which pays nothing while
  // payout_ is empty.
  payout_ = payout;
  paidBonus_ = 0;
  for (int i = 0; i < payout.coins; ++i) flyCoin(i);
}

sc::GameObjectPool& RV_CohortLevelCompleteController::coinPool() {
  // Built on first use, so the coins are not created until a payout needs them.
  if (!coinPool_) {
    coinPool_ = std::make_unique<sc::GameObjectPool>(world(), coinTemplate, &transform());
    coinPool_->prewarm(kCoinsPrewarmed);
    // The coins are interface elements: their holder must be one too.
    if (sc::GameObject* holder = coinPool_->root()) {
      sc::RectTransform& rect = sc::RectTransform::ensureOn(*holder);
      rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
      rect.setSizeDelta({0.0f, 0.0f});
    }
  }
  return *coinPool_;
}

void RV_CohortLevelCompleteController::flyCoin(int index) {
  StatusMoneyController* counter = statusMoneyController.get();
  sc::Button* next = nextLevelButton.get();
  sc::GameObject* coin = coinPool().get();
  if (!coin || !counter || !next) {
    // No coin to show: the money is the player's all the same.
    landCoin({}, index);
    return;
  }
  sc::Transform& flying = coin->transform();
  // Every coin is placed on the button at once; zero scale hides each one until its own delay has
  // passed.
  flying.setLocalScale(sc::Vec3(0.0f));
  flying.setPosition(next->transform().position());
  sc::Ref<sc::GameObject> coinRef(*coin);
  spawnedMoneyImages.push_back(coinRef);

  const sc::Image* icon = counter->MoneyStatusImage();
  const sc::Vec3 destination = icon ? icon->transform().position() : counter->transform().position();
  // Coins leave one after another: with the default 0.1 s step and 1 s flight, coin 5 starts at
  // 0.5 s and lands at 1.5 s.
  const float delay = moneyMoveDelay * static_cast<float>(index);
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  sc::Ref<RV_CohortLevelCompleteController> self(this);
  tweens.moveTo(flying, destination, moneyMoveDuration).setDelay(delay).onComplete([self, coinRef, index] {
    if (RV_CohortLevelCompleteController* offer = self.get()) offer->landCoin(coinRef, index);
  });
  // Shares the flight's delay, so the coin grows to full size during the first quarter of its way,
  // 0.25 s by default.
  tweens.scaleTo(flying, sc::Vec3(1.0f), moneyMoveDuration * 0.25f).setDelay(delay);
}

void RV_CohortLevelCompleteController::landCoin(const sc::Ref<sc::GameObject>& coin, int index) {
  if (!payout_) return;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // The coin goes back to the pool below, and no tween may still be driving it when it is used
  // again.
  if (sc::GameObject* landed = coin.get()) tweens.killAllOf(landed->transform());
  punchMoneyIcon();
  const int value = payout_->coinValue(index);
  // Kept in step with the balance, since Settle pays the bonus less this sum.
  paidBonus_ += value;
  if (StatusMoneyController* counter = statusMoneyController.get())
    counter->MoneyAmount(StatusMoneyController::AddedBalance(counter->MoneyAmount(), value));
  // A coin left on the list would be released a second time by returnCoinsInFlight.
  std::erase(spawnedMoneyImages, coin);
  if (sc::GameObject* landed = coin.get()) coinPool().release(*landed);
}

void RV_CohortLevelCompleteController::punchMoneyIcon() {
  StatusMoneyController* counter = statusMoneyController.get();
  sc::Image* icon = counter ? counter->MoneyStatusImage() : nullptr;
  if (!icon) return;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // By default coins land 0.1 s apart, while a punch and its scale-back take 0.09 + 1 s, so the
  // previous ones are usually still running and would fight over the scale.
  tweens.killAllOf(icon->transform());
  sc::Ref<sc::Transform> iconRef(icon->transform());
  tweens
      .punch(icon->transform(), sc::TransformPart::Scale, sc::Vec3(punchPower), punchDuration, kPunchVibrato,
             kPunchElasticity)
      .onStart([] { GameController::OnUIPunchScale.raise(); })
      .onComplete([iconRef, &tweens] {
        // Aims at a fixed 1 because a punch may have begun from a scale that was only partly
        // restored.
        if (sc::Transform* t = iconRef.get()) tweens.scaleTo(*t, sc::Vec3(1.0f), kScaleBackSeconds);
      });
}

void RV_CohortLevelCompleteController::Settle() {
  // Coins stop before the remainder is worked out; one landing later would pay its share again.
  returnCoinsInFlight();
  settleMoneyIcon();
  if (payout_) {
    // With a bonus of 100 and 30 already landed, 70 is added here. Marking the whole bonus as paid
    // makes a second call add 0.
    const int unpaid = payout_->bonus - paidBonus_;
    paidBonus_ = payout_->bonus;
    if (StatusMoneyController* counter = statusMoneyController.get(); counter && unpaid > 0)
      counter->MoneyAmount(StatusMoneyController::AddedBalance(counter->MoneyAmount(), unpaid));
  }
  if (earnedMoney_) BestAmountMoneyCollected(*earnedMoney_);
}

void RV_CohortLevelCompleteController::returnCoinsInFlight() {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  for (const sc::Ref<sc::GameObject>& coin : spawnedMoneyImages) {
    if (sc::GameObject* flying = coin.get()) {
      // A tween left running would go on moving a pooled coin and then land it.
      tweens.killAllOf(flying->transform());
      coinPool().release(*flying);
    }
  }
  spawnedMoneyImages.clear();
}

void RV_CohortLevelCompleteController::settleMoneyIcon() {
  StatusMoneyController* counter = statusMoneyController.get();
  sc::Image* icon = counter ? counter->MoneyStatusImage() : nullptr;
  if (!icon) return;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // The punch may be stopped halfway, so the icon is brought back to its normal scale from
  // wherever it stands.
  tweens.killAllOf(icon->transform());
  tweens.scaleTo(icon->transform(), sc::Vec3(1.0f), kScaleBackSeconds);
}

void RV_CohortLevelCompleteController::NextLevel() {
  // Hide makes IsShown false, so a second click neither settles again nor skips a level.
  if (!IsShown() || awaitingVideo()) return;
  Settle();
  leaveForNextLevel();
}

void RV_CohortLevelCompleteController::leaveForNextLevel() {
  // Closes the screen first, so it goes away even when there is no GameController to go on with.
  Hide();
  GameController* game = gameController.get();
  if (!game) {
    sc::log::warn("warning: the level-complete screen has no GameController to go on with");
    return;
  }
  game->NextLevel();
}

// Back as a new process finds them (sc::StaticState).
namespace {
// The event is static and outlives the controllers, so its listeners need a registered reset. The
// constant exists so that its initialiser performs the registration at start-up.
[[maybe_unused]] const bool kRV_CohortLevelCompleteControllerStaticsOwned = sc::StaticState::registerReset("RV_CohortLevelCompleteController", [] {
  RV_CohortLevelCompleteController::OnCoinMultiply.clear();
});
}  // namespace

}  // namespace Brindle::UI
