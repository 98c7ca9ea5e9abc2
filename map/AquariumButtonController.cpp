/*
 * Settles once, on creation, whether the button is seen, through two separate means: a zero scale
 * for one variant and the canvas group's shown state for the others.
 */
#include "map/AquariumButtonController.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Brindle::UI {

void AquariumButtonController::OnCreate() {
  using Gameplay::RemoteConfigLoader;
  if (RemoteConfigLoader::IdleArcadeConfig.IsEnabled) transform().setLocalScale(sc::Vec3(0.0f));
  if (auto* group = gameObject().getComponent<sc::CanvasGroup>())
    group->setShown(!RemoteConfigLoader::FishTankConfig.IsEnabled && !RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled);
}

}  // namespace Brindle::UI
