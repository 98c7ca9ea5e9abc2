/*
 * Reads a species' steering values, each with its default and permitted range, then settles the
 * two speeds against each other. obstacleMask and defaultTargetWeight are not read and leave here
 * with their defaults.
 */
#include "fishtank/boids/BoidSettings.h"

namespace Kestrel::FishTank {

BoidSettings BoidSettings::Read(sc::FieldReader& reader, std::vector<sc::AssetProblem>& problems) {
  BoidSettings settings;
  constexpr float kMost = 1000.0f;
  settings.minSpeed = reader.number("minSpeed", settings.minSpeed, 0.0f, kMost);
  settings.maxSpeed = reader.number("maxSpeed", settings.maxSpeed, 0.01f, kMost);
  settings.maxSteerForce = reader.number("maxSteerForce", settings.maxSteerForce, 0.0f, kMost);
  settings.alignWeight = reader.number("alignWeight", settings.alignWeight, 0.0f, kMost);
  settings.cohesionWeight = reader.number("cohesionWeight", settings.cohesionWeight, 0.0f, kMost);
  settings.seperateWeight = reader.number("seperateWeight", settings.seperateWeight, 0.0f, kMost);
  settings.targetWeight = reader.number("targetWeight", settings.targetWeight, 0.0f, kMost);
  settings.boundsRadius = reader.number("boundsRadius", settings.boundsRadius, 0.01f, 10.0f);
  settings.avoidCollisionWeight = reader.number("avoidCollisionWeight", settings.avoidCollisionWeight, 0.0f, kMost);
  settings.collisionAvoidDst = reader.number("collisionAvoidDst", settings.collisionAvoidDst, 0.01f, 100.0f);
  // Each speed can pass its own range while the pair is reversed, and the clamp in
  // Boid::UpdateBoid needs them in order. A least speed of 6 with a greatest of 5 is reported,
  // lowered to 5, and reading goes on.
  if (settings.minSpeed > settings.maxSpeed) {
    problems.push_back({reader.file(), reader.path() + ".minSpeed", "the least speed is above the greatest"});
    settings.minSpeed = settings.maxSpeed;
  }
  return settings;
}

}  // namespace Kestrel::FishTank
