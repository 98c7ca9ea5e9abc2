/*
 * Chooses between two headers by one configuration flag and forwards requests to the chosen one.
 * OnCreate copies the flag, OnStart switches the two objects to match, and the accessors go by
 * that same copy, so both agree.
 */
#include "ui/widgets/MainHeaderHub.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "ui/widgets/MainHeader.h"

namespace Brindle::UI {

void MainHeaderHub::OnCreate() { m_IsNewActive = Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled; }

void MainHeaderHub::OnStart() {
  if (MainHeader* classic = m_Header.get()) classic->gameObject().setActive(!m_IsNewActive);
  if (MainHeader* experienced = m_HeaderNew.get()) experienced->gameObject().setActive(m_IsNewActive);
}

MainHeader* MainHeaderHub::ActiveHeader() const { return m_IsNewActive ? m_HeaderNew.get() : m_Header.get(); }

StatusMoneyController* MainHeaderHub::MoneyController() const {
  const MainHeader* header = ActiveHeader();
  // A layout that is not wired gives null, so callers must check the result.
  return header ? header->MoneyController() : nullptr;
}

sc::Button* MainHeaderHub::RestartButton() const {
  const MainHeader* header = ActiveHeader();
  return header ? header->RestartButton() : nullptr;
}

}  // namespace Brindle::UI
