/*
 * Turns flock sums, a target and blocked directions into one fish's motion. UpdateBoid adds up
 * weighted steering forces, applies them over the frame's time and writes the result to the
 * transform, then keeps position and forward as the copies its casts start from. Initialize has to
 * come first, since it supplies the settings and the starting velocity. The flock sums have to be
 * refreshed before each step, because the step divides centreOfFlockmates in place.
 */
#include "fishtank/boids/Boid.h"

#include "core/LayersUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "fishtank/boids/BoidHelper.h"
#include "fishtank/boids/GlassWalls.h"

#include <glm/geometric.hpp>

namespace Kestrel::FishTank {

void Boid::Initialize(std::shared_ptr<Kestrel::FishTank::FishData> fishData, const BoidSettings& speciesSettings,
                      sc::Transform* sharedTarget) {
  fishData_ = std::move(fishData);
  target = sharedTarget;
  settings = speciesSettings;
  position = transform().position();
  forward = transform().forward();
  velocity = forward * ((settings.minSpeed + settings.maxSpeed) * 0.5f);
  targetWeight_ = settings.targetWeight;
}

// Gives the force from the present velocity to full speed along vector, capped at maxSteerForce.
// With maxSpeed 5, velocity (0, 0, 3) and a vector along +z it is (0, 0, 2), under a cap of 3. A
// zero or NaN vector gives no force.
sc::Vec3 Boid::SteerTowards(sc::Vec3 vector) const {
  const float length = glm::length(vector);
  if (!(length > 0.0f)) return sc::Vec3(0.0f);
  return sc::clampMagnitude(vector / length * settings.maxSpeed - velocity, settings.maxSteerForce);
}

bool Boid::IsHeadingForCollision() const { return IsBlocked(forward); }

bool Boid::IsBlocked(sc::Vec3 direction) const {
  // The panes stand in for the cast only when the glass is the whole mask; with another layer in
  // it, they would miss what lies there.
  if (glassWalls && settings.obstacleMask == Brindle::Gameplay::LayersUtility::tankGlassLayerMask)
    return glassWalls->Blocks(position, settings.boundsRadius, direction, settings.collisionAvoidDst);
  return Physics()
      .sphereCast(position, settings.boundsRadius, direction, settings.collisionAvoidDst, settings.obstacleMask,
                  sc::QueryTriggers::Ignore)
      .has_value();
}

sc::PhysicsWorld& Boid::Physics() const {
  // Looked up once: the world keeps its systems for as long as it lives.
  if (!physics_) physics_ = &world().system<sc::PhysicsWorld>();
  return *physics_;
}

// The directions fan outwards, so the first free one is also the smallest turn among them; with
// all of them blocked the fish keeps its heading.
sc::Vec3 Boid::ObstacleRays() const {
  const sc::Quat heading = transform().rotation();
  const auto& directions = BoidHelper::directions();
  // The first direction is straight ahead, which the caller's cast has just found blocked.
  for (std::size_t i = 1; i < directions.size(); ++i) {
    const sc::Vec3 direction = heading * directions[i];
    if (!IsBlocked(direction)) return direction;
  }
  return forward;
}

void Boid::UpdateBoid() {
  if (!isMovingAllowed_) {
    velocity = sc::Vec3(0.0f);
    return;
  }
  const float dt = world().time().deltaTime;
  acceleration = sc::Vec3(0.0f);
  if (localTarget) {
    acceleration = SteerTowards(*localTarget - position) * targetWeight_;
  } else if (const sc::Transform* shared = target.get()) {
    acceleration = SteerTowards(shared->position() - position) * targetWeight_;
  }
  if (numPerceivedFlockmates > 0) {
    centreOfFlockmates /= static_cast<float>(numPerceivedFlockmates);
    acceleration += SteerTowards(avgFlockHeading) * settings.alignWeight +
                    SteerTowards(centreOfFlockmates - position) * settings.cohesionWeight +
                    SteerTowards(avgAvoidanceHeading) * settings.seperateWeight;
  }
  if (IsHeadingForCollision()) acceleration += SteerTowards(ObstacleRays()) * settings.avoidCollisionWeight;

  velocity += acceleration * dt;
  float speed = glm::length(velocity);
  // A fish released from a stop with nothing pulling it has no direction of its own: it keeps
  // the one it had.
  const sc::Vec3 direction = speed > 0.0f ? velocity / speed : forward;
  // With speeds 2 and 5, a velocity of length 6.5 is cut to 5 and one of length 1 raised to 2,
  // neither changing direction.
  speed = sc::clamp(speed, settings.minSpeed, settings.maxSpeed);
  velocity = direction * speed;

  sc::Transform& body = transform();
  body.setPosition(body.position() + velocity * dt);
  body.setForward(direction);
  position = body.position();
  forward = direction;
}

}  // namespace Kestrel::FishTank
