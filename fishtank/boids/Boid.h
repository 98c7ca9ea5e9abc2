#pragma once
// One fish swimming in the tank. Each frame the tank's BoidManager fills in what its neighbours
// look like and calls UpdateBoid, which steers it: towards the tank's shared target (or a target
// of its own while it is being petted), along its neighbours' heading, towards their centre and
// away from the closest of them, and away from the glass when a sphere cast along its heading
// meets a pane. Its speed stays between its species' least and greatest. Those casts go through
// the physics world, or against the tank's GlassWalls when the manager hands them over and the
// glass is all the species steers clear of.
//
// Feeding and petting steer single fish through IsMovingAllowed, TargetWeight and localTarget.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "fishtank/boids/BoidSettings.h"

#include <memory>
#include <optional>

namespace sc {
class PhysicsWorld;
class Transform;
}  // namespace sc

namespace Kestrel::FishTank {

class FishData;
class GlassWalls;

class Boid : public sc::Behaviour {
 public:
  BoidSettings settings;
  sc::Vec3 position{0.0f};
  sc::Vec3 forward{0.0f, 0.0f, 1.0f};
  sc::Vec3 velocity{0.0f};
  sc::Vec3 acceleration{0.0f};
  sc::Vec3 avgFlockHeading{0.0f};
  sc::Vec3 avgAvoidanceHeading{0.0f};
  sc::Vec3 centreOfFlockmates{0.0f};
  int numPerceivedFlockmates = 0;
  sc::Ref<sc::Transform> target;
  std::optional<sc::Vec3> localTarget;
  // The tank's panes for this frame's casts; null casts through the physics world.
  const GlassWalls* glassWalls = nullptr;

  // Takes the species (with its steering settings, from its spawn data) and the shared target,
  // and starts swimming along the object's heading at the mean of its least and greatest speed.
  void Initialize(std::shared_ptr<Kestrel::FishTank::FishData> fishData, const BoidSettings& speciesSettings,
                  sc::Transform* sharedTarget);
  // One steering step over this frame's time; the manager calls it after the neighbour pass.
  void UpdateBoid();

  const std::shared_ptr<Kestrel::FishTank::FishData>& FishData() const { return fishData_; }
  bool IsMovingAllowed() const { return isMovingAllowed_; }
  void IsMovingAllowed(bool allowed) { isMovingAllowed_ = allowed; }
  float TargetWeight() const { return targetWeight_; }
  void TargetWeight(float weight) { targetWeight_ = weight; }
  void ResetTargetWeight() { targetWeight_ = settings.targetWeight; }

 private:
  sc::Vec3 SteerTowards(sc::Vec3 vector) const;
  bool IsHeadingForCollision() const;
  bool IsBlocked(sc::Vec3 direction) const;
  sc::Vec3 ObstacleRays() const;
  sc::PhysicsWorld& Physics() const;

  std::shared_ptr<Kestrel::FishTank::FishData> fishData_;
  mutable sc::PhysicsWorld* physics_ = nullptr;
  bool isMovingAllowed_ = true;
  float targetWeight_ = 1.0f;
};

}  // namespace Kestrel::FishTank
