#pragma once
// The arithmetic of the level-complete multiplier: how much the video adds on top of the money the
// level already paid, and how it is split over the flying coins (ten coins per multiplier step,
// the remainder riding on the last one).

namespace Brindle::UI {

struct LevelCompletePayout {
  static constexpr int kCoinsPerMultiply = 10;

  int extraEarnedMoney = 0;  // earned x multiplier
  int bonus = 0;             // what the video adds: the earned part is already in the balance
  int coins = 0;
  int perCoin = 0;
  int remainder = 0;  // paid with the last coin

  // Negative amounts count as 0 and a multiplier below 1 as 1; results are held at the int limit.
  static LevelCompletePayout of(int earned, int multiply);
  // What coin i (from 0) adds when it lands.
  int coinValue(int index) const;
};

}  // namespace Brindle::UI
