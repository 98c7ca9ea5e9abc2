/*
 * Moves a school by one step. Each fish's heading is built from its neighbours, an anchor point,
 * obstacles ahead and predators close by, then blended with its old heading and written straight
 * back. The neighbour search is passed in as a callable, so the grid and the plain scan share the
 * same arithmetic.
 */
#include "flock/FlockSteering.h"

#include "engine/math/MathUtil.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace FishFlock {

namespace {

// A zero vector stays zero instead of turning into NaNs.
sc::Vec3 normalizedOrZero(sc::Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-12f ? v / length : sc::Vec3(0.0f);
}

bool hits(const CollisionArea& area, sc::Vec3 point) {
  const sc::Vec3 position = area.Position();
  const sc::Vec3 size = area.Size();
  // For a sphere size.x is the radius; a box starts at its lowest corner, so position 1 with size
  // 2 spans 1 to 3, both ends included.
  if (area.type == CollisionArea::kSphere) return glm::length(point - position) <= size.x;
  const sc::Vec3 max = position + size;
  return point.x >= position.x && point.x <= max.x && point.y >= position.y && point.y <= max.y &&
         point.z >= position.z && point.z <= max.z;
}

sc::Vec3 centreOf(const CollisionArea& area) {
  return area.type == CollisionArea::kSphere ? area.Position() : area.Position() + area.Size() * 0.5f;
}

// The position a fish steers from: pinned to its plane in the flat modes.
sc::Vec3 constrained(sc::Vec3 p, const SteeringSettings& settings) {
  if (settings.axis == FishMovementAxis::XY) p.z = 0.0f;
  // Depth counts downward: 0.3 pins the fish to y = -0.3.
  if (settings.axis == FishMovementAxis::XZ) p.y = -settings.swimmingOffsetDepth;
  return p;
}

// The step of fish i, its neighbours found by `findNeighbours(position, found)`. Neighbours are
// summed in index order whichever way they were found, so every search gives the same result.
template <typename FindNeighbours>
void stepFish(std::span<FishData> fishes, int i, const SteeringSettings& settings,
              std::span<const CollisionArea> collisions, std::span<const PredatorData> predators,
              FindNeighbours findNeighbours) {
  FishData& fish = fishes[static_cast<std::size_t>(i)];
  const sc::Vec3 p = constrained(fish.position, settings);
  const sc::Vec3 v = fish.velocity;
  const float s = fish.speed;
  const float dt = settings.deltaTime;
  const float k0 = settings.keepSpeedIncreaser ? fish.speedIncreaser : 1.0f;

  sc::Vec3 avoidance(0.0f);
  if (!collisions.empty()) {
    // With a unit velocity, speed 2, a 0.1 second step, factor 1 and three steps of look-ahead,
    // the tested point lies 0.6 ahead.
    const sc::Vec3 lookAhead = p + v * settings.lookAheadSteps * (s * k0 * dt);
    for (const CollisionArea& area : collisions)
      if (hits(area, lookAhead))
        avoidance = normalizedOrZero(avoidance + (lookAhead - centreOf(area))) * settings.force;
  }

  FlockNeighbours found;
  findNeighbours(p, found);
  sc::Vec3 alignment(0.0f);
  // The anchor counts as one more member of the group, which is why the divisor is found.count +
  // 1. A fish without neighbours therefore heads for the anchor, and the divisor is never 0.
  sc::Vec3 cohesion = settings.groupAnchor;
  sc::Vec3 separation(0.0f);
  for (int n = 0; n < found.count; ++n) {
    const FishData& other = fishes[static_cast<std::size_t>(found.index[static_cast<std::size_t>(n)])];
    // Separation is a unit direction away from the neighbour times a falloff: at distance 1 with
    // neighbourDistance 4 it weighs 0.75, and from 4 on nothing.
    const sc::Vec3 away = p - other.position;
    const float distance = glm::length(away);
    alignment += other.velocity;
    cohesion += other.position;
    // Two fish on the same spot have no direction to part along.
    if (distance > 0.0f)
      separation += away * sc::clamp01(1.0f - distance / settings.neighbourDistance) / distance;
  }
  const float count = static_cast<float>(found.count + 1);

  sc::Vec3 desired = alignment / count + separation + normalizedOrZero(cohesion / count - p) + avoidance;
  if (settings.axis == FishMovementAxis::XY) desired.z = 0.0f;
  if (settings.axis == FishMovementAxis::XZ) desired.y = 0.0f;

  float k = k0;
  for (const PredatorData& predator : predators) {
    const sc::Vec3 fromPredator = p - predator.Position();
    const float m = glm::length(fromPredator);
    float next = 1.0f;
    // The strict test keeps a radius of 0 out, so the division below cannot be by 0. The factor is
    // 5 at the predator's centre, 3 halfway out and 1 at the edge.
    if (m < predator.radius) {
      desired += s * k * normalizedOrZero(fromPredator) - v;
      next = sc::lerp(5.0f, 1.0f, sc::clamp01(m / predator.radius));
    }
    if (settings.keepSpeedIncreaser) k = next;
  }

  // The share of the old heading that is kept: rot_speed 2 over 0.5 seconds gives exp(-1), about
  // 0.37. A step of no time keeps the old direction whole.
  const float t = sc::clamp01(std::exp(-fish.rot_speed * dt));
  const sc::Vec3 heading = sc::lerp(normalizedOrZero(desired), normalizedOrZero(v), t);
  // Moves by k0, the factor from before the predators were looked at; the one they set is stored
  // below and counts from the next step. The blended heading is not normalised again, so a sharp
  // turn shortens the move.
  fish.position = p + heading * (s * k0 * dt * settings.timeMultiplier);
  fish.velocity = heading;
  fish.speedIncreaser = k;
}

// Offers `found` the fish other than i that pass the radius test, in index order.
void scanInOrder(std::span<const FishData> fishes, int i, sc::Vec3 p, float radius, FlockNeighbours& found) {
  // Rising order lets the loop stop at the fourth hit, as later indices could not displace those
  // found.
  for (int j = 0; j < static_cast<int>(fishes.size()) && !found.full(); ++j)
    if (j != i && FlockNeighbours::Within(p, fishes[static_cast<std::size_t>(j)].position, radius)) found.offer(j);
}

}  // namespace

void FlockSteering::Step(std::span<FishData> fishes, const SteeringSettings& settings,
                         std::span<const CollisionArea> collisions, std::span<const PredatorData> predators,
                         FlockNeighbourGrid& grid, std::size_t stepped) {
  // Brings the default, the largest std::size_t, down to the school's size.
  stepped = std::min(stepped, fishes.size());
  const float radius = settings.rampedNeighbourDistance;
  // The size test comes first, so a small school never builds the grid; a radius that build
  // refuses also ends in the plain scan.
  if (fishes.size() < kGridFromCount || !grid.build(PositionSpan(fishes, &FishData::position), radius)) {
    for (std::size_t i = 0; i < stepped; ++i) StepOne(fishes, static_cast<int>(i), settings, collisions, predators);
    return;
  }
  for (int i = 0; i < static_cast<int>(stepped); ++i) {
    stepFish(fishes, i, settings, collisions, predators,
             [&](sc::Vec3 p, FlockNeighbours& found) { grid.collect(p, i, found); });
    // The grid searches its own copy of the positions, so without this call later fish would still
    // find fish i at its old place.
    grid.moved(i, fishes[static_cast<std::size_t>(i)].position);
  }
}

void FlockSteering::StepOne(std::span<FishData> fishes, int i, const SteeringSettings& settings,
                            std::span<const CollisionArea> collisions, std::span<const PredatorData> predators) {
  stepFish(fishes, i, settings, collisions, predators, [&](sc::Vec3 p, FlockNeighbours& found) {
    scanInOrder(fishes, i, p, settings.rampedNeighbourDistance, found);
  });
}

}  // namespace FishFlock
