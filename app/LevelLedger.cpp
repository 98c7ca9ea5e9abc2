/*
 * Keeps one running account of a level from two sources: game events open it, count throws and
 * purchases and mark the win, while observe polls clock, energy and money. A win leaves the
 * account open to gather rewards and purchases; the start of a different level closes it. Handlers
 * use the time stored by the last observe, so observe must run before the step that fires them.
 */
#include "app/LevelLedger.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "fisherman/PlayerController.h"
#include "upgrades/UpgradeButtonController.h"
#include "upgrades/UpgradeUIController.h"

#include <algorithm>

namespace sc {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::UI::UpgradeButtonController;
using Brindle::UI::UpgradeUIController;

LevelLedger::LevelLedger() {
  connections_.emplace_back(GameController::OnLevelStarted.subscribe([this] { attemptStarted(); }));
  connections_.emplace_back(PlayerController::OnNetThrown.subscribe([this] { account_.throws += open_ ? 1 : 0; }));
  connections_.emplace_back(GameController::OnLevelComplete.subscribe([this] { levelWon(); }));
  connections_.emplace_back(
      UpgradeUIController::OnUpgradeButtonClicked.subscribe([this](int) { account_.upgradesBought += open_ ? 1 : 0; }));
}

void LevelLedger::observe(World& world) {
  now_ = world.time().unscaledTime;
  watchEnergy();
  watchMoney(world);
}

void LevelLedger::attemptStarted() {
  const int level = GameController::_currentUILevel;
  // Restarting the same level only adds an attempt: level 3 started twice gives attempts 2, and
  // the start of level 4 then closes it.
  if (open_ && level != account_.level) close();
  if (!open_) {
    account_ = Account{};
    account_.level = level;
    account_.startedAt = now_;
    open_ = true;
  }
  ++account_.attempts;
}

void LevelLedger::levelWon() {
  // A repeated win is ignored, so seconds keeps the time to the first.
  if (!open_ || account_.won) return;
  account_.won = true;
  account_.seconds = now_ - account_.startedAt;
}

// A level left without a win (a run cut short) has no account.
void LevelLedger::close() {
  open_ = false;
  if (!account_.won) return;
  ++levelsAccounted_;
  const Account& a = account_;
  log::info(
      "Autoplay: level {} account: attempts {}, throws {}, energy used {:.1f}, money earned {}, upgrades bought {}, "
      "seconds {:.1f}, money held {}, next upgrade {}",
      a.level, a.attempts, a.throws, a.energyUsed, a.moneyEarned, a.upgradesBought, a.seconds, a.moneyHeld,
      a.nextUpgradePrice);
}

void LevelLedger::watchMoney(World& world) {
  const long long money = Brindle::Gameplay::Runtime::store().getInt(Brindle::Data::PrefsKeys::MoneyAmount);
  // Only rises count, and the first reading is just a baseline: 100, 150, 120, 160 earns 50 + 40 =
  // 90.
  if (moneySeen_ && open_ && money > lastMoney_) account_.moneyEarned += money - lastMoney_;
  // Each new peak is priced again, and a price of 0 is looked up again on the next call. With 400,
  // 420, then 300 after a purchase, 420 and its price stay.
  if (open_ && account_.won && (money > account_.moneyHeld || account_.nextUpgradePrice == 0)) {
    account_.moneyHeld = std::max(account_.moneyHeld, money);
    account_.nextUpgradePrice = cheapestUpgrade(world);
  }
  lastMoney_ = money;
  moneySeen_ = true;
}

// Energy spent on throws and pulls; refills (barrels, revives, a new level) are not use.
void LevelLedger::watchEnergy() {
  const PlayerController* fisherman = PlayerController::Instance();
  if (!fisherman) {
    energyOf_ = nullptr;
    return;
  }
  const float energy = fisherman->currentEnergy();
  // Readings compare only within one fisherman, so a new one starting lower is not taken as use. A
  // fall from 12 to 9.5 adds 2.5.
  if (open_ && energyOf_ == fisherman && energy < lastEnergy_) account_.energyUsed += lastEnergy_ - energy;
  energyOf_ = fisherman;
  lastEnergy_ = energy;
}

int LevelLedger::cheapestUpgrade(World& world) {
  const UpgradeUIController* panel = world.findObjectOfType<UpgradeUIController>(true);
  if (!panel) return 0;
  int cheapest = 0;
  for (int track = 0; track < UpgradeUIController::kTrackCount; ++track) {
    const UpgradeButtonController* button = panel->ButtonOf(track);
    if (!button || button->IsFull()) continue;
    const int price = button->Price();
    // 0 means no price found yet, so the first track that is not full sets it.
    if (cheapest == 0 || price < cheapest) cheapest = price;
  }
  return cheapest;
}

}  // namespace sc
