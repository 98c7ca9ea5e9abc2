#include "fisherman/InputController.h"

#include "engine/core/Input.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace Brindle::Gameplay {

void InputController::OnUpdate() {
  if (world().input().backPressed()) BackButtonPressed.raise();
}

// Back as a new process finds it (sc::StaticState).
namespace {
[[maybe_unused]] const bool kInputControllerStaticsOwned =
    sc::StaticState::registerReset("InputController", [] { InputController::BackButtonPressed.clear(); });
}  // namespace

}  // namespace Brindle::Gameplay
