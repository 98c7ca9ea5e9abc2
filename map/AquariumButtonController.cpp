/*
 * Decides the aquarium button's visibility once, at creation, so a setting that changes later
 * leaves the button as it is.
 */
#include "map/AquariumButtonController.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/FeatureScenes.h"

namespace Brindle::UI {

void AquariumButtonController::OnCreate() {
  using Gameplay::RemoteConfigLoader;
  // Scaled to nothing, not deactivated; the group below is set regardless.
  if (RemoteConfigLoader::IdleArcadeConfig.IsEnabled) transform().setLocalScale(sc::Vec3(0.0f));
  if (auto* group = gameObject().getComponent<sc::CanvasGroup>())
    group->setShown(!FeatureScenes::FishTankEnabled(world()) && !RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled);
}

}  // namespace Brindle::UI
