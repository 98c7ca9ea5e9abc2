/*
 * Chooses between the two panels by one configuration flag, read again on each lookup, so the
 * answer matches the panel activated at creation as long as that flag does not change.
 */
#include "upgrades/UpgradeUIHub.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "upgrades/UpgradeUIController.h"

namespace Brindle::UI {

namespace {

bool experiencedFisher() { return Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled; }

}  // namespace

void UpgradeUIHub::OnCreate() {
  if (UI::UpgradeUIController* classic = m_UiController.get()) classic->gameObject().setActive(!experiencedFisher());
  if (UI::UpgradeUIController* experienced = m_UiControllerNew.get())
    experienced->gameObject().setActive(experiencedFisher());
}

UpgradeUIController* UpgradeUIHub::UpgradeUIController() const {
  return experiencedFisher() ? m_UiControllerNew.get() : m_UiController.get();
}

sc::GameObject* UpgradeUIHub::PlayButton() const {
  // The UI:: prefix is needed because the member function of the same name hides the class.
  const UI::UpgradeUIController* panel = UpgradeUIController();
  return panel ? panel->PlayButton() : nullptr;
}

}  // namespace Brindle::UI
