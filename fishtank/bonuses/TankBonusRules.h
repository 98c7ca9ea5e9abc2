#pragma once
// What every tank bonus asks before it acts in a level: whether this player is in the happiness
// cohort (happiness switched on remotely and the level number shown has reached its start), and
// whether the tank's happiness has unlocked the bonus.

namespace Kestrel::FishTank {

class FishTankBonusConfigData;

class TankBonusRules {
 public:
  static bool IsCohortActive();
  // False without a bonus, or when the tank's happiness has not reached it.
  static bool IsUnlocked(const FishTankBonusConfigData* bonus);
};

}  // namespace Kestrel::FishTank
