/*
 * Turns the game's events into one logged result per attempt. The subscriptions count throws and
 * set flags on the attempt under way; a win is logged at once, while a failure is only remembered
 * until a restart, a level load or the next start closes the attempt.
 */
#include "app/AutoPlayReport.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "fisherman/PlayerController.h"

namespace sc {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;

AutoPlayReport::AutoPlayReport() {
  connections_.emplace_back(GameController::OnLevelStarted.subscribe([this] { attemptStarted(); }));
  connections_.emplace_back(PlayerController::OnNetThrown.subscribe([this] { ++throws_; }));
  connections_.emplace_back(GameController::OnLevelFail.subscribe([this] { failed_ = true; }));
  connections_.emplace_back(GameController::OnLevelComplete.subscribe([this] {
    // won_ keeps a repeated completion event from counting the same win twice.
    if (!underWay_ || won_) return;
    won_ = true;
    ++levelsWon_;
    failuresInARow_ = 0;
    report("won");
  }));
  connections_.emplace_back(GameController::OnLevelRestarted.subscribe([this] { attemptGivenUp(); }));
  connections_.emplace_back(GameController::OnLevelLoaded.subscribe([this](int) { attemptGivenUp(); }));
}

void AutoPlayReport::attemptStarted() {
  // Closes the previous attempt first, while level_, throws_ and the flags still describe it.
  attemptGivenUp();
  if (level_ != GameController::_currentUILevel) failuresInARow_ = 0;
  level_ = GameController::_currentUILevel;
  throws_ = 0;
  underWay_ = true;
  failed_ = false;
  won_ = false;
}

void AutoPlayReport::attemptGivenUp() {
  if (!underWay_) return;
  underWay_ = false;
  // A revived attempt that was then won still has failed_ set, so won_ decides.
  if (won_ || !failed_) return;
  ++levelsFailed_;
  ++failuresInARow_;
  report("failed");
}

void AutoPlayReport::report(const char* result) {
  const int money = Brindle::Gameplay::Runtime::store().getInt(Brindle::Data::PrefsKeys::MoneyAmount);
  log::info("Autoplay: level {} {}, {} throws, money {}", level_, result, throws_, money);
}

}  // namespace sc
