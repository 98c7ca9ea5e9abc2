#pragma once
// A button that asks for an interstitial with a placement of its own. In the experienced-fisher
// variant it shows the advertisement itself and then reloads the game scene.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace sc {
class Button;
}

namespace Brindle::UI {

class InterstitialRequestButton : public sc::Behaviour {
 public:
  static constexpr int kGameSceneBuildIndex = 1;

  // --- scene layout ---
  bool skipAdOnFirstLevel = false;
  std::string interstitialType;
  sc::Ref<sc::Button> _button;

  void RequestInterstitial();

 protected:
  void OnStart() override;
};

}  // namespace Brindle::UI
