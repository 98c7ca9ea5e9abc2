/*
 * Turns a level's schools into an ordered list of distinct catchable kinds, and builds display
 * models from entries of that list. Both steps work through the world's template shelf: collecting
 * only looks at its samples, while building takes a fresh copy, keeps its first child and throws
 * the rest away.
 */
#include "map/AquariumFishKinds.h"

#include "core/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flock/EnergyBarrelController.h"
#include "flock/FishFlockController.h"
#include "flock/FlockGfxProfile.h"
#include "flock/HideFish.h"
#include "flock/RubbishController.h"
#include "map/TemplateShelf.h"

#include <set>

namespace Brindle::Gameplay {

namespace {

bool isFish(const TargetSphereController& target) {
  return !dynamic_cast<const RubbishController*>(&target) && !dynamic_cast<const EnergyBarrelController*>(&target);
}

}  // namespace

std::vector<AquariumFishKind> AquariumFishKinds::Collect(sc::World& world, const LevelData& level) {
  std::vector<AquariumFishKind> kinds;
  std::set<std::string, std::less<>> taken;
  TemplateShelf& shelf = world.system<TemplateShelf>();
  for (const sc::Ref<FishFlock::FishFlockController>& school : level.FishFlockControllers) {
    const FishFlock::FishFlockController* flock = school.get();
    if (!flock || !flock->gfxProfile) continue;
    for (const FishFlock::FishVisualData& type : flock->gfxProfile->fishDatas) {
      // Marked as taken before the fish test, so each name is looked up once, whatever the
      // outcome. Two schools listing A, B and B, C, all fish, give A 0, B 1 and C 2.
      if (!taken.insert(type.targetSphereController).second) continue;
      sc::GameObject* sample = shelf.Sample(type.targetSphereController);
      TargetSphereController* target = sample ? sample->getComponent<TargetSphereController>() : nullptr;
      if (target && isFish(*target)) kinds.push_back({type.targetSphereController, target});
    }
  }
  return kinds;
}

sc::GameObject* AquariumFishKinds::BuildModel(sc::World& world, const AquariumFishKind& kind, sc::Transform& parent) {
  sc::GameObject* copy = world.system<TemplateShelf>().Instantiate(kind.templateName);
  if (!copy) return nullptr;
  sc::Transform* model = copy->transform().childCount() > 0 ? copy->transform().child(0) : nullptr;
  if (model) {
    // The aquarium has its own camera: the fishing water's culling would blank these models.
    for (HideFish* hider : model->gameObject().getComponentsInChildren<HideFish>(true)) world.destroy(*hider);
    model->setParent(&parent, false);
  }
  // Comes after the model has moved to its new parent, or it would be destroyed along with the
  // copy.
  world.destroyImmediately(*copy);
  return model ? &model->gameObject() : nullptr;
}

}  // namespace Brindle::Gameplay
