#pragma once
// The autoplayer's balance sheet: one log line per level played through, for designers who chart
// the curve (scripts/balance.sh). A level's account runs from its first attempt to the first
// attempt of the next level, so it holds the rewards after its win and the upgrades bought on the
// way to the next one:
//
//   Autoplay: level 3 account: attempts 2, throws 7, energy used 12.5, money earned 340,
//   upgrades bought 1, seconds 35.2, money held 420, next upgrade 500
//
// (one line). "seconds" is unscaled game time from the first attempt to the win; "money held" is
// the most money held between the win and the next level (what there was to shop with) and "next
// upgrade" the cheapest price on the upgrade panel at that moment (0 when every track is full or
// there is no panel).

#include "engine/core/Connection.h"

#include <vector>

namespace sc {

class World;

class LevelLedger {
 public:
  LevelLedger();

  // Call once a frame, before the world's step: reads the clock, the energy and the money.
  void observe(World& world);

  // Accounts closed so far: levels played through to the start of the next.
  int levelsAccounted() const { return levelsAccounted_; }

 private:
  struct Account {
    int level = 0;
    int attempts = 0;
    int throws = 0;
    double energyUsed = 0.0;
    long long moneyEarned = 0;
    int upgradesBought = 0;
    double startedAt = 0.0;
    double seconds = 0.0;
    bool won = false;
    long long moneyHeld = 0;
    int nextUpgradePrice = 0;
  };

  void attemptStarted();
  void levelWon();
  void close();
  void watchMoney(World& world);
  void watchEnergy();
  static int cheapestUpgrade(World& world);

  std::vector<ScopedConnection> connections_;
  Account account_;
  bool open_ = false;
  int levelsAccounted_ = 0;
  double now_ = 0.0;
  long long lastMoney_ = 0;
  bool moneySeen_ = false;
  float lastEnergy_ = 0.0f;
  const void* energyOf_ = nullptr;
};

}  // namespace sc
