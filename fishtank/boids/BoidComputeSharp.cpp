/*
 * Fills each fish's neighbour sums from the others' positions and headings. The sums are cleared
 * first, so the same span can be passed again; then each fish writes its own sums and only reads
 * the others' inputs. Nothing is averaged here: Boid::UpdateBoid divides the centre by the count.
 */
#include "fishtank/boids/BoidComputeSharp.h"

#include <glm/geometric.hpp>

namespace Kestrel::FishTank {

void BoidComputeSharp::Compute(std::span<BoidData> boids, const BoidGlobalSettings& settings) {
  // Both radii are squared once, so the pair loop compares squared distances and needs no square
  // root.
  const float perception = settings.perceptionRadius * settings.perceptionRadius;
  const float avoidance = settings.avoidanceRadius * settings.avoidanceRadius;
  for (BoidData& boid : boids) {
    boid.flockHeading = boid.flockCentre = boid.avoidanceHeading = sc::Vec3(0.0f);
    boid.numFlockmates = 0;
  }
  const std::size_t count = boids.size();
  for (std::size_t i = 0; i < count; ++i) {
    BoidData& self = boids[i];
    for (std::size_t j = 0; j < count; ++j) {
      if (i == j) continue;
      const BoidData& other = boids[j];
      if (!BoidData::SameKind(self, other)) continue;
      const sc::Vec3 offset = other.position - self.position;
      // At distance 0.5 this is 0.25, so the push below has length 0.5 / 0.25 = 2, one over the
      // distance.
      const float squared = glm::dot(offset, offset);
      if (!(squared < perception)) continue;
      self.numFlockmates += 1;
      self.flockHeading += other.direction;
      self.flockCentre += other.position;
      // Two fish on the very same spot have no direction to part in; a push of NaN would lose both.
      if (squared < avoidance && squared > 0.0f) self.avoidanceHeading -= offset / squared;
    }
  }
}

}  // namespace Kestrel::FishTank
