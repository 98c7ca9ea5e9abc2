/*
 * Turns a click into one of two routes: normally it only raises OnInterstitialRequested with this
 * button's type, while the experienced-fisher variant calls the SDK and loads the game scene from
 * its callback.
 */
#include "goals/InterstitialRequestButton.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/PylonHandler.h"
#include "services/sdk/PylonSdk.h"

namespace Brindle::UI {

void InterstitialRequestButton::OnStart() {
  if (sc::Button* button = _button.get()) listen(button->onClick, [this] { RequestInterstitial(); });
}

void InterstitialRequestButton::RequestInterstitial() {
  // Leaves before either route, so a skipped click does not load the game scene either.
  if (skipAdOnFirstLevel && Gameplay::GameController::_currentUILevel == 1) return;
  if (!Gameplay::RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled) {
    Kestrel::Distribution::PylonHandler::OnInterstitialRequested.raise(interstitialType);
    return;
  }
  auto* sdk = world().findSystem<Kestrel::Distribution::PylonSdk>();
  if (!sdk) {
    sc::log::warn("warning: no services SDK to show the interstitial \"{}\"; the game scene loads at once", interstitialType);
    world().loadScene(kGameSceneBuildIndex);
    return;
  }
  // The callback holds the world, not this button, which may be gone when it runs.
  sc::World* game = &world();
  sdk->ShowInterstitial([game] { game->loadScene(kGameSceneBuildIndex); }, interstitialType);
}

}  // namespace Brindle::UI
