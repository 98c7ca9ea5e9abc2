#include "map/AquariumUIController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/ScreenEvents.h"

namespace Brindle::UI {

void AquariumUIController::OnCreate() {
  if (!Gameplay::RemoteConfigLoader::FishTankConfig.IsEnabled) return;
  listen(ScreenEvents::OnShowAquarium, [this] { ListenShowAquarium(); });
}

void AquariumUIController::ListenShowAquarium() {
  sc::CanvasGroup* group = playButtonCanvasGroup.get();
  if (!group) return;
  const bool waitsForTank = Gameplay::GameController::_currentUILevel == kFishTankIntroLevel &&
                            !Gameplay::Runtime::store().hasKey(Data::PrefsKeys::EnteredFishTank);
  group->setShown(!waitsForTank);
}

}  // namespace Brindle::UI
