#include "flock/EnergyBarrelController.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace Brindle::Gameplay {

void EnergyBarrelController::EnterNet(sc::Behaviour& net, sc::Vec3 netStartPosition) {
  TargetSphereController::EnterNet(net, netStartPosition);
  // Cancels the turn and the shake just started, and the drift.
  if (sc::TweenSystem* tweens = world().findSystem<sc::TweenSystem>()) tweens->killAllOf(transform());
}

}  // namespace Brindle::Gameplay
