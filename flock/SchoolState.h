#pragma once
// What a school's steering step reads and writes, shared by the main thread and the school's
// worker. The worker holds its own reference, so a school may drop or replace its state at any
// moment without the worker ever touching released fish. Every access takes `lock`.

#include "flock/FishData.h"
#include "flock/FlockSteering.h"

#include <mutex>
#include <vector>

namespace FishFlock {

struct SchoolState {
  std::mutex lock;
  std::vector<FishData> fishes;
  std::vector<CollisionArea> collisions;
  std::vector<PredatorData> predators;
  SteeringSettings settings;
  // The large school's neighbour lookup, kept between steps.
  FlockNeighbourGrid grid;
  // Steps run since the school was built.
  int stepsRun = 0;

  // One steering step over every fish, under the lock.
  void RunStep();
};

}  // namespace FishFlock
