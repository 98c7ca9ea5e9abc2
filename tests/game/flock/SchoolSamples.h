#pragma once
// Schools made up for the steering tests, the reference every faster search must match (each
// fish scanning every other one in index order), and a comparison down to the last bit.

#include "engine/math/RandomSource.h"
#include "flock/FlockSteering.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace flock_test {

// `count` fish with the game's ranges of speed and turning, spread through a box of the given
// half extents around `centre`.
inline std::vector<FishFlock::FishData> scatteredSchool(int count, sc::Vec3 halfExtents, std::uint64_t seed,
                                                        sc::Vec3 centre = sc::Vec3(0.0f)) {
  sc::RandomSource random(seed);
  std::vector<FishFlock::FishData> fishes(static_cast<std::size_t>(count));
  for (FishFlock::FishData& fish : fishes) {
    fish.position = centre + sc::Vec3(random.range(-halfExtents.x, halfExtents.x), random.range(-halfExtents.y, halfExtents.y),
                                      random.range(-halfExtents.z, halfExtents.z));
    fish.velocity = random.insideUnitSphere() * 3.0f;
    fish.speed = random.range(2.58f, 6.58f);
    fish.rot_speed = random.range(1.88f, 6.14f);
    fish.scale = random.range(0.2f, 0.4f);
  }
  return fishes;
}

// `steps` steps of every fish scanning all the others in index order.
inline void scanSteps(std::vector<FishFlock::FishData>& fishes, const FishFlock::SteeringSettings& settings,
                      const std::vector<FishFlock::CollisionArea>& collisions,
                      const std::vector<FishFlock::PredatorData>& predators, int steps) {
  for (int step = 0; step < steps; ++step)
    for (int i = 0; i < static_cast<int>(fishes.size()); ++i)
      FishFlock::FlockSteering::StepOne(fishes, i, settings, collisions, predators);
}

inline bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

inline bool sameBits(sc::Vec3 a, sc::Vec3 b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z); }

// Every fish alike to the bit; reports the first few that are not.
inline void expectSameFish(const std::vector<FishFlock::FishData>& actual, const std::vector<FishFlock::FishData>& expected,
                           const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  int reported = 0;
  for (std::size_t i = 0; i < expected.size() && reported < 5; ++i) {
    const bool same = sameBits(actual[i].position, expected[i].position) &&
                      sameBits(actual[i].velocity, expected[i].velocity) &&
                      sameBits(actual[i].speedIncreaser, expected[i].speedIncreaser);
    if (same) continue;
    ++reported;
    ADD_FAILURE() << what << ": fish " << i << " is at (" << actual[i].position.x << ", " << actual[i].position.y << ", "
                  << actual[i].position.z << "), the scan has it at (" << expected[i].position.x << ", "
                  << expected[i].position.y << ", " << expected[i].position.z << ")";
  }
}

}  // namespace flock_test
