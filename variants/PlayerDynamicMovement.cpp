#include "variants/PlayerDynamicMovement.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Kestrel::DynamicControl {

void PlayerDynamicMovement::OnCreate() {
  WalkingFisherman::OnCreate();
  listen(Brindle::Gameplay::GameController::OnLevelStarted, [this] { EnterWalkMode(); });
}

void PlayerDynamicMovement::ListenLevelLoaded(int levelIndex) {
  WalkingFisherman::ListenLevelLoaded(levelIndex);
  if (const sc::GameObject* start = world().findObject(kStartObject))
    transform().setPosition(start->transform().position());
}

}  // namespace Kestrel::DynamicControl
