/*
 * Saves and leaves the tank for the game scene that fits the player's variant.
 */
#include "fishtank/FishTankExitButton.h"

#include "core/GameVariant.h"
#include "core/Runtime.h"
#include "core/SceneLoad.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Kestrel::FishTank {

void FishTankExitButton::OnCreate() {
  if (sc::Button* button = m_Button.get()) listen(button->onClick, [this] { Exit(); });
}

std::string FishTankExitButton::GameSceneName() {
  using namespace Brindle::Gameplay;
  switch (ChooseGameVariant()) {
    case GameVariant::IdleArcade: return std::string(SceneLoad::kIdleArcadeScene);
    case GameVariant::DynamicControl: return std::string(SceneLoad::kDynamicControlScene);
    // Standard leaves the switch and shares the main scene with any value not listed.
    case GameVariant::Standard: break;
  }
  return std::string(SceneLoad::kMainScene);
}

void FishTankExitButton::Exit() {
  // Flushed first, so that pending records are written before the scene changes.
  Brindle::Gameplay::Runtime::flushStore();
  const std::string scene = GameSceneName();
  // A negative index means the scene is not in the build, so scene 1 is loaded instead.
  if (world().buildIndexOf(scene) >= 0)
    world().loadScene(scene);
  else
    world().loadScene(1);
}

}  // namespace Kestrel::FishTank
