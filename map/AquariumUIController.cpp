/*
 * Decides afresh, on every announcement of the aquarium screen, whether the play button may show,
 * so nothing is remembered between visits.
 */
#include "map/AquariumUIController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/FeatureScenes.h"
#include "ui/widgets/ScreenEvents.h"

namespace Brindle::UI {

void AquariumUIController::OnCreate() {
  listen(ScreenEvents::OnShowAquarium, [this] { ListenShowAquarium(); });
}

void AquariumUIController::ListenShowAquarium() {
  sc::CanvasGroup* group = playButtonCanvasGroup.get();
  if (!group) return;
  // The button hides only while all three hold; once the EnteredFishTank key exists, the next
  // announcement brings it back.
  const bool waitsForTank = FeatureScenes::FishTankEnabled(world()) &&
                            Gameplay::GameController::_currentUILevel == kFishTankIntroLevel &&
                            !Gameplay::Runtime::store().hasKey(Data::PrefsKeys::EnteredFishTank);
  group->setShown(!waitsForTank);
}

}  // namespace Brindle::UI
