#pragma once
// The root of a level instance: what the level holds and how it is shown elsewhere (its fish in
// the level's aquarium, its island on the saga map), whether it is a bonus level, where the
// recycler magnet stands, and the energy barrel it sends across the water when the fisherman's
// energy runs low.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace FishFlock {
class FishFlockController;
}

namespace Brindle::Gameplay {

class LevelData : public sc::Behaviour {
 public:
  // Where the barrel crosses: it enters at one end of the horizontal range and leaves at the
  // other, at depths drawn from the vertical range, taking moveSpeed seconds (a duration).
  struct EnergyBarrelCrossing {
    sc::Vec2 horizontalSpawnRange{-5.0f, 5.0f};
    sc::Vec2 verticalSpawnRange{8.0f, 14.0f};
    float moveSpeed = 12.0f;
  };

  bool isBonus = false;
  std::string _energyBarrelControllerPrefab;
  EnergyBarrelCrossing energyBarrelCrossing;
  std::string MapIslandPrefab;
  // The level's schools in the order they were placed.
  std::vector<sc::Ref<FishFlock::FishFlockController>> FishFlockControllers;
  // One entry per target position: where and how large its fish is shown in the level's aquarium.
  std::vector<sc::Vec3> FishPositionInAquarium;
  std::vector<sc::Vec3> FishScaleInAquarium;
  sc::Ref<sc::GameObject> currentEnergyBarrel;
  sc::Ref<sc::Transform> magnetSpawnPoint;

  bool IsBonus() const { return isBonus; }

  // The low-energy warning flashed: from level number 3 on, sends this level's one barrel across.
  void ListenDangerFlashed();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // At most one barrel per level instance, however often the warning flashes.
  bool listensToDangerFlash_ = true;
};

}  // namespace Brindle::Gameplay
