#pragma once
// The tank's neighbour pass: for every fish, every other fish of its kind within the perception
// radius counts (summed heading and position), and those within the avoidance radius push it away
// by their offset over the squared distance. Both comparisons are strict.
//
// Every neighbour counts, not just the nearest few, so this is a plain scan of every pair: the
// tank holds at most a hundred fish (9,900 ordered pairs a frame; see bench/tank.cpp).

#include "fishtank/boids/BoidData.h"
#include "fishtank/boids/BoidGlobalSettings.h"

#include <span>

namespace Kestrel::FishTank {

class BoidComputeSharp {
 public:
  static void Compute(std::span<BoidData> boids, const BoidGlobalSettings& settings);
};

}  // namespace Kestrel::FishTank
