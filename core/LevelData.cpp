/*
 * Sets the shared magnet position when a level is created and answers the danger flash with one
 * energy barrel. OnCreate subscribes; ListenDangerFlashed spawns the barrel as a child and tweens
 * it from one end of the range to the other, destroying it on arrival. OnDestroy stops the
 * barrel's tweens if it still exists.
 */
#include "core/LevelData.h"

#include "core/EnergyWarning.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace Brindle::Gameplay {

void LevelData::OnCreate() {
  listen(EnergyWarning::OnDangerFlashed, [this] { ListenDangerFlashed(); });
  // Without a magnet point the shared position is reset, so none lingers from an earlier level.
  if (!magnetSpawnPoint) {
    GameController::magnetPosition = sc::Vec3(0.0f);
  } else if (RemoteConfigLoader::IdleArcadeConfig.IsEnabled) {
    GameController::magnetPosition = magnetSpawnPoint->position();
  }
}

void LevelData::OnDestroy() {
  if (sc::GameObject* barrel = currentEnergyBarrel.get())
    world().system<sc::TweenSystem>().killAllOf(barrel->transform());
}

void LevelData::ListenDangerFlashed() {
  if (!listensToDangerFlash_ || GameController::_currentUILevel <= 2 || currentEnergyBarrel) return;
  // Cleared only past the guards: flashes at levels 1 and 2 don't use up the barrel, but a failed
  // instantiate does.
  listensToDangerFlash_ = false;

  sc::GameObject* barrel = world().instantiate(_energyBarrelControllerPrefab, &transform());
  if (!barrel) return;
  currentEnergyBarrel = barrel;

  sc::RandomSource& random = world().random();
  const EnergyBarrelCrossing& crossing = energyBarrelCrossing;
  const bool fromFirstEnd = random.value() > 0.5f;
  // With the default range, a draw of 0.7 crosses from x = -5 to 5, and a draw of 0.5 from 5 to
  // -5.
  const float startX = fromFirstEnd ? crossing.horizontalSpawnRange.x : crossing.horizontalSpawnRange.y;
  const float endX = fromFirstEnd ? crossing.horizontalSpawnRange.y : crossing.horizontalSpawnRange.x;
  const float startZ = random.range(crossing.verticalSpawnRange.x, crossing.verticalSpawnRange.y);
  const float endZ = random.range(crossing.verticalSpawnRange.x, crossing.verticalSpawnRange.y);

  sc::Transform& moving = barrel->transform();
  const float height = moving.position().y;
  moving.setPosition({startX, height, startZ});
  // The callback holds a Ref, so a barrel that is already gone is skipped.
  sc::Ref<sc::GameObject> spawned = barrel;
  sc::World& levelWorld = world();
  levelWorld.system<sc::TweenSystem>()
      .moveTo(moving, {endX, height, endZ}, crossing.moveSpeed)
      .setEase(sc::Ease::Linear)
      .onComplete([&levelWorld, spawned] {
        if (sc::GameObject* done = spawned.get()) levelWorld.destroy(*done);
      });
}

}  // namespace Brindle::Gameplay
