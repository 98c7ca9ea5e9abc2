#pragma once
// Builds what shows over the water while a level is played: the energy bar, the aiming hint and
// the pulling hint. The targets panel sits in the same layer, built by its own builder.

#include "engine/core/Ref.h"

namespace sc {
class RectTransform;
}

namespace Brindle::UI {

class HandHint;

struct PlayingOverlayParts {
  sc::Ref<HandHint> aimHint;
  sc::Ref<HandHint> pullHint;
};

PlayingOverlayParts buildPlayingOverlay(sc::RectTransform& overlayLayer);

}  // namespace Brindle::UI
