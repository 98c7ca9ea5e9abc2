#pragma once
// One rubbish mission: collect Amount pieces, earn Reward coins.

namespace Brindle::Data {

struct RubbishMission {
  int Amount = 0;
  int Reward = 0;
  friend bool operator==(const RubbishMission&, const RubbishMission&) = default;
};

}  // namespace Brindle::Data
