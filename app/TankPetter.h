#pragma once
// The built-in player's petting in the fish tank: while pets are left, it waits for the chosen
// fish to reach the glass, holds a finger on it until the pet counts, and lifts it. The tank's
// other business (the popup, the fish strip, leaving) waits meanwhile.
//
// The finger goes through the real input path, as a person's would.

#include "engine/math/Types.h"

namespace sc {

class World;

class TankPetter {
 public:
  // The hold's dead zone, the pet itself and a little more.
  static constexpr double kHoldSeconds = 4.5;
  // A fish that has not reached the glass by then is petted where it is.
  static constexpr double kLongestWaitSeconds = 8.0;
  static constexpr double kBetweenPetsSeconds = 0.6;
  // Holds that end without a pet before it gives up for this visit.
  static constexpr int kMostFailedHolds = 3;

  // True while it is petting or waiting for a fish to pet, so that nothing else plays meanwhile.
  bool pet(World& world);

 private:
  bool keepHolding(World& world, double now);
  void forgetVisit(World& world);

  bool holding_ = false;
  double holdSince_ = 0.0;
  double waitSince_ = -1.0;
  double lastRelease_ = -1.0e9;
  int petsAtHold_ = 0;
  int failedHolds_ = 0;
};

}  // namespace sc
