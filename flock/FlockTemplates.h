#pragma once
// Registers the templates of the fishing water with the world:
//   - every species of assets/species/ becomes the catchable template of its name: a fish model
//     with a capsule collider and a TargetSphereController for that species;
//   - every school profile of assets/schools/ becomes the template of its name: a
//     FishFlockController of that profile, drawn as catchable objects;
//   - "Rubbish_Bottle", "Rubbish_Can", "Rubbish_Tire", "Rubbish_Bag", "Rubbish_Boot" (rubbish)
//     and "EnergyBarrel".

#include "engine/storage/AssetDatabase.h"

#include <string_view>

namespace sc {
class World;
}

namespace FishFlock {

class FlockTemplates {
 public:
  static constexpr std::string_view kEnergyBarrel = "EnergyBarrel";

  static void Register(sc::World& world, const sc::AssetDatabase& assets);
};

}  // namespace FishFlock
