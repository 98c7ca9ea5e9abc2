#pragma once
// One steering step of a school: alignment with at most four neighbours, cohesion toward the
// group anchor, separation, avoidance of obstacle volumes and flight from predators. Fish are
// visited in index order and updated in place, so later fish see earlier ones already moved.
// The same step serves the main thread, the worker and the CPU copy of the kernel.

#include "flock/FishData.h"
#include "flock/FlockModes.h"
#include "flock/FlockNeighbourGrid.h"

#include <cstddef>
#include <limits>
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
  static constexpr int kMaxNeighbours = FlockNeighbours::kCapacity;
  // Smaller schools scan every other fish; larger ones look their neighbours up in `grid`.
  static constexpr std::size_t kGridFromCount = 64;

  // Steps the first `stepped` fish (all by default) in index order; every fish can be a
  // neighbour. The grid keeps its storage from step to step.
  static void Step(std::span<FishData> fishes, const SteeringSettings& settings,
                   std::span<const CollisionArea> collisions, std::span<const PredatorData> predators,
                   FlockNeighbourGrid& grid, std::size_t stepped = std::numeric_limits<std::size_t>::max());
  // The step of fish i alone, scanning the others in index order as they stand.
  static void StepOne(std::span<FishData> fishes, int i, const SteeringSettings& settings,
                      std::span<const CollisionArea> collisions, std::span<const PredatorData> predators);
};

}  // namespace FishFlock
