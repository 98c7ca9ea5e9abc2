/*
 * Holds the state's lock through a whole steering step and its count.
 */
#include "flock/SchoolState.h"

namespace FishFlock {

void SchoolState::RunStep() {
  std::lock_guard<std::mutex> guard(lock);
  FlockSteering::Step(fishes, settings, collisions, predators, grid);
  ++stepsRun;
}

}  // namespace FishFlock
