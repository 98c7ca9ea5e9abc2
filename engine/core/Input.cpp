/*
 * Input sources fill a queue of raw events, and beginFrame moves them in arrival order into the
 * held, pressed and released state that the query methods read until the next call. The pressed
 * and released marks last one frame, while held state, pointer position and stick carry over. A
 * small table translates keys to names and back.
 */
#include "engine/core/Input.h"

#include <array>
#include <utility>

namespace sc {

namespace {
constexpr std::array<std::pair<Key, std::string_view>, 12> kKeyNames{{
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Enter, "Enter"},
    {Key::F11, "F11"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::L, "L"},
    {Key::O, "O"},
    {Key::H, "H"},
    {Key::G, "G"},
}};
}  // namespace

std::string_view keyName(Key key) {
  for (auto& [k, name] : kKeyNames)
    if (k == key) return name;
  return "Unknown";
}

Key keyFromName(std::string_view name) {
  for (auto& [k, n] : kKeyNames)
    if (n == name) return k;
  return Key::Unknown;
}

void Input::queuePointerDown(Vec2 position) { queue_.push_back({Kind::Down, position, Key::Unknown}); }
void Input::queuePointerMove(Vec2 position) { queue_.push_back({Kind::Move, position, Key::Unknown}); }
void Input::queuePointerUp() { queue_.push_back({Kind::Up, position_, Key::Unknown}); }
void Input::queueKeyDown(Key key) { queue_.push_back({Kind::KeyDown, {}, key}); }
void Input::queueKeyUp(Key key) { queue_.push_back({Kind::KeyUp, {}, key}); }

Vec2 Input::aimStick() const {
  // A resting stick never reads quite zero.
  constexpr float kDeadZone = 0.2f;
  // A stick at (0.1, 0.1), about 0.14 long, falls through to the arrow keys; one at (1, 1) is cut
  // to about (0.71, 0.71), so diagonals are not faster.
  if (glm::length(stick_) > kDeadZone) return glm::length(stick_) > 1.0f ? glm::normalize(stick_) : stick_;
  const Vec2 keys{(keyHeld(Key::Right) ? 1.0f : 0.0f) - (keyHeld(Key::Left) ? 1.0f : 0.0f),
                  (keyHeld(Key::Up) ? 1.0f : 0.0f) - (keyHeld(Key::Down) ? 1.0f : 0.0f)};
  return glm::length(keys) > 1.0f ? glm::normalize(keys) : keys;
}

void Input::beginFrame() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  keysPressed_.clear();
  bool pointerChanged = false;
  while (!queue_.empty()) {
    const Pending& event = queue_.front();
    const bool changesPointer = event.kind == Kind::Down || event.kind == Kind::Up;
    // With Down and Up queued together, Down is applied now and Up stays at the front. Everything
    // queued behind it, keys included, waits too, which keeps the order of events.
    if (changesPointer && pointerChanged) break;  // the rest waits for the next frame
    switch (event.kind) {
      case Kind::Down:
        position_ = event.position;
        if (!held_) {
          held_ = true;
          pressedThisFrame_ = true;
          pointerChanged = true;
        }
        break;
      case Kind::Move:
        position_ = event.position;
        break;
      case Kind::Up:
        if (held_) {
          held_ = false;
          releasedThisFrame_ = true;
          pointerChanged = true;
        }
        break;
      case Kind::KeyDown:
        // A repeated KeyDown for a held key inserts nothing, so it does not count as a new press.
        // A key pressed and released within one frame still reads as pressed, though not as held.
        if (keysHeld_.insert(event.key).second) keysPressed_.insert(event.key);
        break;
      case Kind::KeyUp:
        keysHeld_.erase(event.key);
        break;
    }
    queue_.pop_front();
  }
}

}  // namespace sc
