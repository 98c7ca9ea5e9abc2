/*
 * Refills the energy from the base plus purchases and drains it, letting it go below zero.
 */
#include "fisherman/EnergyMeter.h"

namespace Brindle::Gameplay {

void EnergyMeter::upgrade(float boughtSum, float allLevelsSum) {
  allLevelsSum_ = allLevelsSum;
  levelStart_ = data_.initialEnergy + boughtSum;
  refill();
}

bool EnergyMeter::spend(float amount) {
  current_ -= amount;
  return current_ >= 0.0f;
}

bool EnergyMeter::payForPull(float seconds) {
  current_ -= data_.DragEnergyUsePerSecond * seconds;
  // Zero already fails here, while spend still accepts it.
  return current_ > 0.0f;
}

}  // namespace Brindle::Gameplay
