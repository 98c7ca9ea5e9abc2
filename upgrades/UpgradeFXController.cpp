/*
 * Plays the particles when the upgrade panel's click event carries this object's track number, and
 * ignores the other tracks.
 */
#include "upgrades/UpgradeFXController.h"

#include "engine/render/ParticleEffect.h"
#include "upgrades/UpgradeUIController.h"

namespace Brindle {

void UpgradeFXController::OnCreate() {
  listen(UI::UpgradeUIController::OnUpgradeButtonClicked, [this](int track) {
    if (track != upgradeType) return;
    if (sc::ParticleEffect* particles = _particleSystem.get()) particles->play();
  });
}

}  // namespace Brindle
