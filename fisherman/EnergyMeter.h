#pragma once
// The energy of an attempt at a level. A level starts with the base energy plus what the energy
// track has bought; each throw costs a fixed amount and each second of pulling another; rewards
// add to it without a limit. The bar shows it against the energy after every upgrade, so a
// fisherman who has not bought them all starts with a partly empty bar. Arithmetic only: the
// fisherman announces the changes and ends the attempt.

#include "fisherman/InitialPlayerDataScriptableObject.h"

namespace Brindle::Gameplay {

class EnergyMeter {
 public:
  // The meter reads the costs and the base energy from `data` whenever it needs them.
  explicit EnergyMeter(const Data::InitialPlayerDataScriptableObject& data) : data_(data) {}

  // Until the energy track is announced a level starts with the base energy.
  void startWithBaseEnergy() { levelStart_ = data_.initialEnergy; }
  // The energy track's bought sum and the sum of all its levels; a purchase refills the energy.
  void upgrade(float boughtSum, float allLevelsSum);
  void refill() { current_ = levelStart_; }

  // A throw's cost. False when it leaves the energy below zero.
  bool payForThrow() { return spend(data_.ThrowEnergyUse); }
  bool spend(float amount);
  void startPull() { atPullStart_ = current_; }
  // A pull's cost for `seconds`. False once the energy is at zero or below.
  bool payForPull(float seconds);
  void add(float amount) { current_ += amount; }

  bool canAffordThrow() const { return current_ >= data_.ThrowEnergyUse; }
  bool isLastThrow() const { return current_ <= data_.ThrowEnergyUse; }

  float current() const { return current_; }
  void setCurrent(float energy) { current_ = energy; }
  float levelStart() const { return levelStart_; }
  float allLevelsSum() const { return allLevelsSum_; }
  float atPullStart() const { return atPullStart_; }
  // The bar's full length: the energy after every upgrade is bought.
  float max() const { return data_.initialEnergy + allLevelsSum_; }
  float fraction() const { return current_ / max(); }

 private:
  const Data::InitialPlayerDataScriptableObject& data_;
  float current_ = 0.0f;
  float levelStart_ = 0.0f;
  float allLevelsSum_ = 0.0f;
  float atPullStart_ = 0.0f;
};

}  // namespace Brindle::Gameplay
