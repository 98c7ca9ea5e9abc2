#pragma once
// A seedable random source that gives the same sequence on every machine: its own xoshiro128**
// generator and only plain arithmetic on top of it (no standard-library distributions, whose
// output differs between implementations).

#include <array>
#include <cstdint>

#include "engine/math/Types.h"

namespace sc {

class RandomSource {
 public:
  // The generator's whole state; restoring it replays the sequence from that point.
  struct State {
    std::array<uint32_t, 4> words{};
    friend bool operator==(const State&, const State&) = default;
  };

  RandomSource();
  explicit RandomSource(uint64_t seed);

  void seed(uint64_t seed);
  State state() const { return state_; }
  // An all-zero state would only ever yield zeros; it is replaced by the state of seed 0.
  void setState(const State& state);

  uint32_t nextBits();

  // Integer in [minInclusive, maxExclusive), without modulo bias; minInclusive when the range
  // is empty.
  int range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive], both ends reachable; the ends may come in either order.
  float range(float minInclusive, float maxInclusive);
  // Float in [0, 1], both ends reachable.
  float value();

  Vec3 insideUnitSphere();  // uniform over the ball
  Vec3 onUnitSphere();      // uniform over the sphere's surface
  Vec2 insideUnitCircle();  // uniform over the disc
  Quat rotation();          // uniform over all rotations

 private:
  float signedUnit();  // [-1, 1)

  State state_;
};

}  // namespace sc
