#pragma once
// Predicts the arc of something thrown: steps the ballistic path from a start point under
// gravity (and an optional linear drag) and casts a ray along each step, stopping at the first
// collider on its layer mask. Afterwards it holds the path's points, up to and including the
// hit point, and the hit itself. Step size, step limit and mask are its settings.
//
// Without drag every point lies exactly on the parabola p(t) = start + v t + g t^2 / 2, at
// t = 0, step, 2 step, ... Drag takes drag × step of the velocity away after each step.

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsQuery.h"

#include <optional>
#include <vector>

namespace sc {

class TrajectoryPredictor final : public Component {
 public:
  float timeStep() const { return timeStep_; }
  // Must be positive; default 0.02 s.
  void setTimeStep(float seconds);
  int maxSteps() const { return maxSteps_; }
  // At least 1; default 100.
  void setMaxSteps(int steps);
  // Sets the step limit so that the path covers `seconds` at the current step size.
  void setMaxTime(float seconds);
  int layerMask() const { return layerMask_; }
  void setLayerMask(int mask) { layerMask_ = mask; }
  QueryTriggers triggers() const { return triggers_; }
  void setTriggers(QueryTriggers triggers) { triggers_ = triggers; }

  // Runs the prediction; true when the path hit a collider.
  bool predict(Vec3 start, Vec3 velocity, Vec3 gravity, float linearDrag = 0.0f);
  const std::vector<Vec3>& points() const { return points_; }
  const std::optional<RaycastHit>& hit() const { return hit_; }

  // The launch velocity that reaches target from start after flightTime seconds under gravity:
  // (target - start - g t^2 / 2) / t. A flight time that is not positive gives zero (and a log line).
  static Vec3 launchVelocity(Vec3 start, Vec3 target, Vec3 gravity, float flightTime);

 private:
  float timeStep_ = 0.02f;
  int maxSteps_ = 100;
  int layerMask_ = kAllLayers;
  QueryTriggers triggers_ = QueryTriggers::Collide;
  std::vector<Vec3> points_;
  std::optional<RaycastHit> hit_;
};

}  // namespace sc
