/*
 * At start, spawns targetsAmount copies of the template at random points of a flat rectangle
 * around this object, parents them to it and lists the target component of those that have one.
 */
#include "flock/TargetsFieldController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Brindle::Gameplay {

void TargetsFieldController::OnStart() { InitializeGameField(targetsAmount); }

void TargetsFieldController::InitializeGameField(int amount) {
  sc::RandomSource& random = world().random();
  const sc::Vec3 origin = transform().position();
  for (int i = 0; i < amount; ++i) {
    const sc::Vec3 at = origin + sc::Vec3(random.range(widthBounds.x, widthBounds.y), 0.0f,
                                          random.range(heightBounds.x, heightBounds.y));
    sc::GameObject* object = world().instantiate(targetTemplate, at, sc::Quat(1, 0, 0, 0), &transform());
    // A null copy ends the whole loop, not just this turn; targets made earlier stay listed.
    if (!object) return;
    if (TargetSphereController* target = object->getComponent<TargetSphereController>())
      targetSphereControllers.emplace_back(target);
  }
}

}  // namespace Brindle::Gameplay
