#pragma once
// Makes the tank's fish: each one from its species' swimming template, somewhere inside the
// spawning sphere, facing a random way. It also owns the shared target that every fish steers
// towards, which feeding moves and puts back.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "fishtank/FishTankConfiguration.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sc {
class Transform;
}

namespace Kestrel::FishTank {

class Boid;
class FishData;

class Spawner : public sc::Behaviour {
 public:
  enum class GizmoType { Never, SelectedOnly, Always };

  sc::Ref<sc::Transform> m_Target;
  sc::Vec3 defaultTargetPos{0.0f};
  float spawnRadius = 10.0f;
  sc::Vec3 spawnPosition{0.0f};
  GizmoType showSpawnRegion = GizmoType::Never;
  // Where a fish may be born; a point drawn outside is drawn again (the spawning sphere can reach
  // past the side panes where the tank narrows towards the camera).
  std::function<bool(sc::Vec3)> m_InsideGlass = [](sc::Vec3) { return true; };

  const FishTankConfiguration& FishConfiguration() const { return fishConfiguration_; }
  void FishConfiguration(FishTankConfiguration configuration) { fishConfiguration_ = std::move(configuration); }

  void SetSpawnPoint(std::pair<sc::Vec3, float> area);
  void SetGlobalTargetPositionTo(sc::Vec3 point);
  void ResetGlobalTargetPosition();
  // Null (and a log line) when the species' template is not there.
  Boid* SpawnBoid(const std::shared_ptr<FishData>& species);
  std::vector<Boid*> SpawnXBoid(int count, const std::shared_ptr<FishData>& species);

 private:
  FishTankConfiguration fishConfiguration_;
};

}  // namespace Kestrel::FishTank
