#pragma once
// The level-complete screen's multiplier offer. A pointer sweeps the multiplier bar; the value it
// points at multiplies the money the level's fish earned once a rewarded video has been watched.
// The extra money flies as coins into the header's money counter. A skip button shows after a
// delay, the next-level button once the video has ended; both lead on to the next level.
//
// Settling up (next-level button) pays whatever part of the bonus is still in the air at once, so
// the balance always ends exactly one bonus higher, however early the player moves on. Money that
// arrives from elsewhere meanwhile (a rubbish-mission reward) is kept, not overwritten.

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/GameObjectPool.h"
#include "engine/tween/TweenHandle.h"
#include "goals/LevelCompletePayout.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sc {
class Button;
class GameObject;
class Text;
}  // namespace sc

namespace Brindle::Gameplay {
class GameController;
}

namespace Brindle::UI {

class MainHeaderHub;
class MultiplierBar;
class StatusMoneyController;
class TargetAmountControllerHUB;

class RV_CohortLevelCompleteController : public sc::Behaviour {
 public:
  static constexpr const char* kPlacement = "End level multiplier";
  static constexpr int kStartMultiply = 2;

  // Raised when the multiplied reward is granted.
  static inline sc::Event<> OnCoinMultiply;

  // --- scene layout ---
  sc::Ref<sc::GameObject> content;  // "LevelCompleteScreen": shown while the screen is open
  sc::Ref<StatusMoneyController> statusMoneyController;  // taken from the header at opening when not set
  sc::Ref<MainHeaderHub> header;
  sc::Ref<TargetAmountControllerHUB> targetsPanels;  // whose panel in use counts the level's money
  sc::Ref<Gameplay::GameController> gameController;  // goes on to the next level
  sc::Ref<MultiplierBar> multiplyAnimator;
  float showSkipButtonDelay = 2.5f;
  float multiplyAnimationRunSpeed = 1.0f;
  float moneyMoveDuration = 1.0f;
  float punchPower = 0.1f;
  float punchDuration = 0.09f;
  float moneyMoveDelay = 0.1f;
  sc::Ref<sc::Button> requestVideoButton;
  sc::Ref<sc::Button> skipRewardButton;
  sc::Ref<sc::Button> nextLevelButton;
  std::string coinTemplate = "LevelCompleteCoin";
  sc::Ref<sc::Text> claimMultiplyText;
  sc::Ref<sc::Text> claimAmountText;
  sc::Ref<sc::Text> skipText;

  // "BestCollectAmount"; a write is stored only when it beats the stored amount.
  static int BestAmountMoneyCollected();
  static void BestAmountMoneyCollected(int amount);

  // Opens the screen for the money the target panel counted for the level.
  void Show();
  // Opens it for a known amount; empty: not known, so nothing is offered to multiply.
  void Show(std::optional<int> earnedMoney);
  void Hide();
  bool IsShown() const;

  // The button handlers.
  void RequestVideo();
  void HandleVideoEnded(bool isSuccess);
  void Settle();
  // Next-level and skip buttons: settle up, close and load the next level.
  void NextLevel();

  int CurrentMultiply() const { return currentMultiply; }
  int CoinsInFlight() const { return static_cast<int>(spawnedMoneyImages.size()); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ListenMultiplyChanged(int value);
  void refreshTexts();
  void refreshVideoButton();
  bool awaitingVideo() const { return videoRequested_ && !videoEnded_; }
  void scheduleSkipButton();
  void cancelSkipButton();
  void payOut(const LevelCompletePayout& payout);
  void flyCoin(int index);
  void landCoin(const sc::Ref<sc::GameObject>& coin, int index);
  void punchMoneyIcon();
  void returnCoinsInFlight();
  void settleMoneyIcon();
  void leaveForNextLevel();
  sc::GameObjectPool& coinPool();

  int currentMultiply = kStartMultiply;
  int extraEarnedMoney = 0;
  std::vector<sc::Ref<sc::GameObject>> spawnedMoneyImages;

  std::optional<int> earnedMoney_;
  std::optional<LevelCompletePayout> payout_;  // set once this showing's video succeeded
  int paidBonus_ = 0;
  int opening_ = 0;  // which showing a video callback belongs to
  bool videoRequested_ = false;
  bool videoEnded_ = false;
  sc::TweenHandle skipButtonDelay_;
  sc::Connection rewardedLoaded_;
  std::unique_ptr<sc::GameObjectPool> coinPool_;
};

}  // namespace Brindle::UI
