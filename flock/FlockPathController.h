#pragma once
// Moves a whole school endlessly round a closed curve through its path points, so that the
// school's swimming box travels through the level while its fish flock inside it.
//
// In the experienced fisher's levels the school starts on the first point and a lap takes
// (points) / (the school's middle fish speed) x 13 seconds; elsewhere it starts where it stands,
// comes back there, and each point takes onePointMoveDuration.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

namespace FishFlock {

class FishFlockController;

class FlockPathController : public sc::Behaviour {
 public:
  static constexpr float kLapSecondsPerSpeed = 13.0f;

  sc::Ref<sc::Transform> flockTranform;
  std::vector<sc::Ref<sc::Transform>> pathPoints;
  float onePointMoveDuration = 1.0f;
  sc::Ref<FishFlockController> flockController;

  // Seconds of one lap for the points taken when the movement started.
  float lapDuration() const;
  // The closed loop's points as they stood when the movement started (empty before).
  const std::vector<sc::Vec3>& lapPoints() const { return lapPoints_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::vector<sc::Vec3> lapPoints_;
  sc::TweenHandle lap_;
};

}  // namespace FishFlock
