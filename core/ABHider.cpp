/*
 * Looks up the group beside it at creation and passes the feature flag on once; without a group it
 * warns and changes nothing.
 */
#include "core/ABHider.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Brindle::Gameplay {

void ABHider::OnCreate() {
  m_CanvasGroup = gameObject().getComponent<sc::CanvasGroup>();
  if (!m_CanvasGroup) {
    sc::log::warn("warning: ABHider on {} has no canvas group to show or hide", gameObject().name());
    return;
  }
  m_CanvasGroup->setShown(RemoteConfigLoader::HappinessConfig.IsEnabled);
}

}  // namespace Brindle::Gameplay
