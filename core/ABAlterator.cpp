/*
 * At start compares two flags for equality, so false and false also activates it.
 */
#include "core/ABAlterator.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"

namespace Brindle::Gameplay {

void ABAlterator::OnStart() {
  gameObject().setActive(m_ActivateIfAB == RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled);
}

}  // namespace Brindle::Gameplay
