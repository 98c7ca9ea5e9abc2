/*
 * Splits the video's bonus into whole coin values that add up to it exactly.
 */
#include "goals/LevelCompletePayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Brindle::UI {

namespace {

int heldAtIntLimit(std::int64_t value) {
  return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

// Multiplies in 64 bits, so the product can be capped before it is narrowed to int. Example: 25
// earned at 3x gives 75, a bonus of 50 and 30 coins of 1 with remainder 20, so the last coin pays
// 21. The multiplier is at least 1, hence at least 10 coins and no division by zero.
LevelCompletePayout LevelCompletePayout::of(int earned, int multiply) {
  const std::int64_t safeEarned = std::max(earned, 0);
  const std::int64_t safeMultiply = std::max(multiply, 1);
  LevelCompletePayout payout;
  payout.extraEarnedMoney = heldAtIntLimit(safeEarned * safeMultiply);
  payout.bonus = payout.extraEarnedMoney - static_cast<int>(safeEarned);
  payout.coins = heldAtIntLimit(safeMultiply * kCoinsPerMultiply);
  payout.perCoin = payout.bonus / payout.coins;
  payout.remainder = payout.bonus - payout.perCoin * payout.coins;
  return payout;
}

int LevelCompletePayout::coinValue(int index) const {
  return index == coins - 1 ? perCoin + remainder : perCoin;
}

}  // namespace Brindle::UI
