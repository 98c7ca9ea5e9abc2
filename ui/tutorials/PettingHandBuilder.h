#pragma once
// The tank's petting hand: a hand pressing and holding over the fish that waits to be petted,
// with "Hold to pet" above it.

namespace sc {
class RectTransform;
}

namespace Brindle::UI {

class HoldHandTutorial;

HoldHandTutorial& addPettingHand(sc::RectTransform& overlay);

}  // namespace Brindle::UI
