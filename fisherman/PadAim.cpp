#include "fisherman/PadAim.h"

#include <glm/glm.hpp>

namespace Brindle::Gameplay {

PadAim::Finger PadAim::follow(const Controls& controls, bool netInHand, float deltaTime, sc::Vec2 screenSize) {
  const bool steered = glm::length(controls.stick) > 0.0f;
  if (!down_) {
    // A new press of the button, not one still held from the throw, starts an aim or a pull.
    if (netInHand && (steered || controls.buttonPressed)) return press(true, !steered, screenSize);
    if (!netInHand && controls.buttonPressed) return press(false, true, screenSize);
    return {};
  }
  if (aiming_) {
    // The net left the hand some other way (a new level, a lost net): the finger comes up.
    if (!netInHand) return release();
    const bool lets = downByButton_ ? !controls.buttonHeld : controls.buttonPressed;
    if (lets) return release();
    position_ += controls.stick * (kScreenHeightsPerSecond * screenSize.y * deltaTime);
    return {false, true, false, position_};
  }
  if (!controls.buttonHeld) return release();
  return {false, true, false, position_};
}

PadAim::Finger PadAim::press(bool aiming, bool byButton, sc::Vec2 screenSize) {
  down_ = true;
  aiming_ = aiming;
  downByButton_ = byButton;
  position_ = screenSize * 0.5f;
  return {true, true, false, position_};
}

PadAim::Finger PadAim::release() {
  down_ = false;
  aiming_ = false;
  return {false, false, true, position_};
}

}  // namespace Brindle::Gameplay
