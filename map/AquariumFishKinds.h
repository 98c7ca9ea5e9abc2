#pragma once
// The kinds of fish a level's aquarium shows. Fish indices follow the level's catch targets:
// the schools in the level's order, each school's fish types in its profile's order, rubbish and
// kinds already taken skipped. The i-th kind is fish index i, the index GameController's
// OnFishUnlocked and the stored target flags use.

#include "engine/core/Ref.h"
#include "flock/TargetSphereController.h"

#include <string>
#include <vector>

namespace sc {
class GameObject;
class Transform;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

class LevelData;

struct AquariumFishKind {
  std::string templateName;
  // The shelf's copy of the kind's catchable: its unlock animation and colour variants.
  sc::Ref<TargetSphereController> target;
};

class AquariumFishKinds {
 public:
  static std::vector<AquariumFishKind> Collect(sc::World& world, const LevelData& level);
  // A fresh copy of the kind's model (the first child of its catchable template), placed under
  // parent with the model's own local pose; null when the template has no model.
  static sc::GameObject* BuildModel(sc::World& world, const AquariumFishKind& kind, sc::Transform& parent);
};

}  // namespace Brindle::Gameplay
