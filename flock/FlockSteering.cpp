#include "flock/FlockSteering.h"

#include "engine/math/MathUtil.h"

#include <glm/geometric.hpp>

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
  if (area.type == CollisionArea::kSphere) return glm::length(point - position) <= size.x;
  const sc::Vec3 max = position + size;
  return point.x >= position.x && point.x <= max.x && point.y >= position.y && point.y <= max.y &&
         point.z >= position.z && point.z <= max.z;
}

sc::Vec3 centreOf(const CollisionArea& area) {
  return area.type == CollisionArea::kSphere ? area.Position() : area.Position() + area.Size() * 0.5f;
}

}  // namespace

void FlockSteering::Step(std::span<FishData> fishes, const SteeringSettings& settings,
                         std::span<const CollisionArea> collisions, std::span<const PredatorData> predators) {
  for (int i = 0; i < static_cast<int>(fishes.size()); ++i) StepOne(fishes, i, settings, collisions, predators);
}

void FlockSteering::StepOne(std::span<FishData> fishes, int i, const SteeringSettings& settings,
                            std::span<const CollisionArea> collisions, std::span<const PredatorData> predators) {
  FishData& fish = fishes[static_cast<std::size_t>(i)];
  sc::Vec3 p = fish.position;
  const sc::Vec3 v = fish.velocity;
  const float s = fish.speed;
  const float dt = settings.deltaTime;
  const float k0 = settings.keepSpeedIncreaser ? fish.speedIncreaser : 1.0f;

  if (settings.axis == FishMovementAxis::XY) p.z = 0.0f;
  if (settings.axis == FishMovementAxis::XZ) p.y = -settings.swimmingOffsetDepth;

  sc::Vec3 avoidance(0.0f);
  if (!collisions.empty()) {
    const sc::Vec3 lookAhead = p + v * settings.lookAheadSteps * (s * k0 * dt);
    for (const CollisionArea& area : collisions)
      if (hits(area, lookAhead))
        avoidance = normalizedOrZero(avoidance + (lookAhead - centreOf(area))) * settings.force;
  }

  int count = 1;
  sc::Vec3 alignment(0.0f);
  sc::Vec3 cohesion = settings.groupAnchor;
  sc::Vec3 separation(0.0f);
  for (int j = 0; j < static_cast<int>(fishes.size()); ++j) {
    if (j == i) continue;
    const FishData& other = fishes[static_cast<std::size_t>(j)];
    const sc::Vec3 away = p - other.position;
    const float distance = glm::length(away);
    if (distance >= settings.rampedNeighbourDistance) continue;
    alignment += other.velocity;
    cohesion += other.position;
    // Two fish on the same spot have no direction to part along.
    if (distance > 0.0f)
      separation += away * sc::clamp01(1.0f - distance / settings.neighbourDistance) / distance;
    if (++count > kMaxNeighbours) break;
  }

  sc::Vec3 desired = alignment / static_cast<float>(count) + separation +
                     normalizedOrZero(cohesion / static_cast<float>(count) - p) + avoidance;
  if (settings.axis == FishMovementAxis::XY) desired.z = 0.0f;
  if (settings.axis == FishMovementAxis::XZ) desired.y = 0.0f;

  float k = k0;
  for (const PredatorData& predator : predators) {
    const sc::Vec3 fromPredator = p - predator.Position();
    const float m = glm::length(fromPredator);
    float next = 1.0f;
    if (m < predator.radius) {
      desired += s * k * normalizedOrZero(fromPredator) - v;
      next = sc::lerp(5.0f, 1.0f, sc::clamp01(m / predator.radius));
    }
    if (settings.keepSpeedIncreaser) k = next;
  }

  const float t = sc::clamp01(std::exp(-fish.rot_speed * dt));
  const sc::Vec3 heading = sc::lerp(normalizedOrZero(desired), normalizedOrZero(v), t);
  fish.position = p + heading * (s * k0 * dt * settings.timeMultiplier);
  fish.velocity = heading;
  fish.speedIncreaser = k;
}

}  // namespace FishFlock
