#pragma once
// Pointer and key state for one frame. Sources (the SDL window, a script, the autoplayer) queue
// raw events; beginFrame() applies them. A frame sees at most one change of the pointer's
// pressed state, so a press and release queued together show as a press in one frame and a
// release in the next, as a finger would.

#include "engine/math/Types.h"

#include <deque>
#include <set>
#include <string>
#include <string_view>

namespace sc {

// Letters are for testers' shortcuts (language cycling and the like).
enum class Key { Escape, Space, Enter, F11, Left, Right, Up, Down, L, O, H, G, Unknown };

std::string_view keyName(Key key);
Key keyFromName(std::string_view name);

class Input {
 public:
  // Queued by input sources; positions in screen pixels, origin bottom-left.
  void queuePointerDown(Vec2 position);
  void queuePointerMove(Vec2 position);
  void queuePointerUp();
  void queueKeyDown(Key key);
  void queueKeyUp(Key key);

  void beginFrame();

  bool pointerPressed() const { return pressedThisFrame_; }
  bool pointerHeld() const { return held_; }
  bool pointerReleased() const { return releasedThisFrame_; }
  Vec2 pointerPosition() const { return position_; }

  bool keyPressed(Key key) const { return keysPressed_.count(key) > 0; }
  bool keyHeld(Key key) const { return keysHeld_.count(key) > 0; }

  // The back button of a phone: Escape on a desktop.
  bool backPressed() const { return keyPressed(Key::Escape); }

  // A game controller's left stick as its source reads it, each axis from -1 to 1 (y up).
  void setStick(Vec2 stick) { stick_ = stick; }
  // Where the player steers without a finger: the stick outside its dead zone, else the arrow
  // keys held; at most 1 long.
  Vec2 aimStick() const;
  // The button that stands for the finger: space, or the controller's south button (which its
  // source reports as space).
  bool fingerButtonPressed() const { return keyPressed(Key::Space); }
  bool fingerButtonHeld() const { return keyHeld(Key::Space); }

  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) { screenSize_ = size; }

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp };
  struct Pending {
    Kind kind;
    Vec2 position;
    Key key;
  };

  std::deque<Pending> queue_;
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  Vec2 position_{0.0f, 0.0f};
  std::set<Key> keysHeld_;
  std::set<Key> keysPressed_;
  Vec2 screenSize_{540.0f, 960.0f};
  Vec2 stick_{0.0f, 0.0f};
};

}  // namespace sc
