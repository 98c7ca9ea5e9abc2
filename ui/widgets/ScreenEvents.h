#pragma once
// The screen controller's static events, kept where any panel can reach them without knowing the
// screen flow: buttons everywhere raise OnUIButtonClick for the click sound, and panels hear the
// aquarium and the saga map open and close. UIController inherits them, so they also read as
// UIController::OnUIButtonClick and the like.

#include "engine/core/Event.h"

namespace Brindle::UI {

struct ScreenEvents {
  static inline sc::Event<> OnUIButtonClick;
  static inline sc::Event<> OnShowAquarium;
  static inline sc::Event<> OnHideAquarium;
  static inline sc::Event<> OnShowSagaMap;
  static inline sc::Event<> OnHideSagaMap;
};

}  // namespace Brindle::UI
