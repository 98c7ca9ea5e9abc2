#pragma once
// What every fish of the tank counts as a neighbour.

namespace Kestrel::FishTank {

struct BoidGlobalSettings {
  // Closer than this (strictly): a neighbour, steered along and towards.
  float perceptionRadius = 2.5f;
  // Closer than this (strictly): a neighbour that pushes the fish away.
  float avoidanceRadius = 1.0f;
};

}  // namespace Kestrel::FishTank
