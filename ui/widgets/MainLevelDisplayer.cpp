/*
 * Sets the canvas group's visibility once at start; a later configuration change is not picked up
 * here.
 */
#include "ui/widgets/MainLevelDisplayer.h"

#include "core/RemoteConfigLoader.h"
#include "engine/ui/CanvasGroup.h"

namespace Brindle::UI {

void MainLevelDisplayer::OnStart() {
  if (sc::CanvasGroup* group = m_CanvasGroup.get())
    group->setShown(!Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled);
}

}  // namespace Brindle::UI
