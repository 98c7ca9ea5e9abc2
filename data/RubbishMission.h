#pragma once
// One rubbish mission: collect Amount pieces, earn Reward coins.

namespace Brindle::Data {

// A mission's reward reaches the player as coins of this value; a remainder is never paid.
inline constexpr int kRewardCoinValue = 10;

struct RubbishMission {
  int Amount = 0;
  int Reward = 0;
  friend bool operator==(const RubbishMission&, const RubbishMission&) = default;
};

}  // namespace Brindle::Data
