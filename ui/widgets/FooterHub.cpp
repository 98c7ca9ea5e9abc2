/*
 * Chooses the footer once, at creation: HappinessConfig.IsEnabled activates m_FooterNew and
 * deactivates m_Footer, and the reverse when it is off.
 */
#include "ui/widgets/FooterHub.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"

namespace Brindle::UI {

void FooterHub::OnCreate() {
  const bool happiness = Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled;
  if (sc::GameObject* footer = m_Footer.get()) footer->setActive(!happiness);
  if (sc::GameObject* footer = m_FooterNew.get()) footer->setActive(happiness);
}

}  // namespace Brindle::UI
