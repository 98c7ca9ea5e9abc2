/*
 * Walks a thrown object's path in fixed time steps and casts a ray along each piece until
 * something is hit or the step limit is reached. predict() overwrites the stored points and hit,
 * while launchVelocity() solves the drag-free motion backwards and needs no component.
 */
#include "engine/physics/TrajectoryPredictor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeLimits.h"

#include <cmath>

namespace sc {
namespace {

constexpr float kStepOverlap = 1.0e-3f;  // metres

}  // namespace

void TrajectoryPredictor::setTimeStep(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    log::warn("physics: trajectory step {} of \"{}\" is not positive; kept {}", seconds, gameObject().name(),
              timeStep_);
    return;
  }
  timeStep_ = seconds;
}

void TrajectoryPredictor::setMaxSteps(int steps) {
  if (steps < 1) {
    log::warn("physics: trajectory of \"{}\" needs at least one step, not {}; kept {}", gameObject().name(), steps,
              maxSteps_);
    return;
  }
  maxSteps_ = steps;
}

// Rounds up, so 1.1 s at a step of 0.25 s gives 5 steps. The result depends on the step size at
// the time of the call: a later setTimeStep() does not adjust it.
void TrajectoryPredictor::setMaxTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    log::warn("physics: trajectory time {} of \"{}\" is not positive; kept {} steps", seconds, gameObject().name(),
              maxSteps_);
    return;
  }
  maxSteps_ = std::max(1, static_cast<int>(std::ceil(seconds / timeStep_)));
}

// The old result is cleared before the checks, so refused input leaves no points and no hit. A
// full run without a hit leaves maxSteps_ + 1 points, the start included.
bool TrajectoryPredictor::predict(Vec3 start, Vec3 velocity, Vec3 gravity, float linearDrag) {
  points_.clear();
  hit_.reset();
  if (!isFinite(start) || !isFinite(velocity) || !isFinite(gravity) || !std::isfinite(linearDrag)) {
    log::warn("physics: trajectory of \"{}\" was given a value that is not finite; no path", gameObject().name());
    return false;
  }
  PhysicsWorld& physics = world().system<PhysicsWorld>();
  const float dt = timeStep_;
  // The share of velocity left after a step: drag 2 at 0.02 s keeps 0.96. The clamp stops a large
  // drag from reversing the motion, and negative drag counts as none.
  const float keep = clamp01(1.0f - std::fmax(linearDrag, 0.0f) * dt);
  Vec3 position = start;
  points_.push_back(position);
  for (int step = 0; step < maxSteps_; ++step) {
    // Exact for constant acceleration, so without drag the points sit on the parabola.
    const Vec3 next = position + velocity * dt + 0.5f * gravity * dt * dt;
    // Must follow the position update, which needs the velocity at the start of the step.
    velocity = (velocity + gravity * dt) * keep;
    const Vec3 segment = next - position;
    const float length = glm::length(segment);
    // A step without movement has no direction to cast a ray in.
    if (length > 0.0f) {
      // A little past the step's end, so that a surface exactly at a step boundary is not missed.
      hit_ = physics.raycast(position, segment, length + kStepOverlap, layerMask_, triggers_);
      if (hit_) {
        points_.push_back(hit_->point);
        return true;
      }
    }
    points_.push_back(next);
    position = next;
  }
  return false;
}

// For a level target 10 m away, gravity 10 m/s² down and 2 s of flight, this gives 5 m/s forward
// and 10 m/s up.
Vec3 TrajectoryPredictor::launchVelocity(Vec3 start, Vec3 target, Vec3 gravity, float flightTime) {
  if (!std::isfinite(flightTime) || flightTime <= 0.0f) {
    log::warn("physics: a throw needs a positive flight time, not {}; no velocity", flightTime);
    return Vec3(0.0f);
  }
  return (target - start - 0.5f * gravity * flightTime * flightTime) / flightTime;
}

}  // namespace sc
