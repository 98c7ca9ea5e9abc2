#pragma once
// One steering step of a school: alignment with at most four neighbours, cohesion toward the
// group anchor, separation, avoidance of obstacle volumes and flight from predators. Fish are
// visited in index order and updated in place, so later fish see earlier ones already moved.
// The same step serves the main thread, the worker and the CPU copy of the kernel.

#include "flock/FishData.h"
#include "flock/FlockModes.h"

#include <span>

namespace FishFlock {

struct SteeringSettings {
  FishMovementAxis axis = FishMovementAxis::XYZ;
  float swimmingOffsetDepth = 0.0f;
  float lookAheadSteps = 3.0f;
  float force = 20.0f;
  // The configured radius (separation falls off over it) and the ramped one in use.
  float neighbourDistance = 4.0f;
  float rampedNeighbourDistance = 0.00001f;
  sc::Vec3 groupAnchor{0.0f};
  float deltaTime = 0.0f;
  float timeMultiplier = 1.0f;
  // When false every fish moves at factor 1 and flight leaves speedIncreaser alone (the GPU
  // record has no room for it).
  bool keepSpeedIncreaser = true;
};

class FlockSteering {
 public:
  static constexpr int kMaxNeighbours = 4;

  static void Step(std::span<FishData> fishes, const SteeringSettings& settings,
                   std::span<const CollisionArea> collisions, std::span<const PredatorData> predators);
  // The step of fish i alone, reading the others as they stand.
  static void StepOne(std::span<FishData> fishes, int i, const SteeringSettings& settings,
                      std::span<const CollisionArea> collisions, std::span<const PredatorData> predators);
};

}  // namespace FishFlock
