#pragma once
// The fisherman's finger for a player without one: a game controller's left stick or the arrow
// keys aim, its south button or space throws and pulls. It answers, frame by frame, what a finger
// would have done, so that the fisherman handles both alike:
//   - with the net in hand, pushing the stick puts the finger down and drags it the way the stick
//     points; a press of the button lets go, throwing. Holding the button instead puts the finger
//     down too, the stick drags it, and letting the button go throws;
//   - with the net in the water, the finger is down while the button is held: it pulls.
// No world, no input: the fisherman feeds it.

#include "engine/math/Types.h"

namespace Brindle::Gameplay {

class PadAim {
 public:
  // Full stick drags this share of the screen's height a second.
  static constexpr float kScreenHeightsPerSecond = 0.5f;

  struct Finger {
    bool pressed = false;
    bool held = false;
    bool released = false;
    sc::Vec2 position{0.0f, 0.0f};
  };

  struct Controls {
    sc::Vec2 stick{0.0f, 0.0f};
    bool buttonPressed = false;
    bool buttonHeld = false;
  };

  Finger follow(const Controls& controls, bool netInHand, float deltaTime, sc::Vec2 screenSize);
  bool fingerDown() const { return down_; }

 private:
  Finger press(bool aiming, bool byButton, sc::Vec2 screenSize);
  Finger release();

  bool down_ = false;
  bool aiming_ = false;
  bool downByButton_ = false;
  sc::Vec2 position_{0.0f, 0.0f};
};

}  // namespace Brindle::Gameplay
