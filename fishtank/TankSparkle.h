#pragma once
// A flash of the tank's interface: a star that swells and fades where something just happened
// (the happiness bar's cursor reaching its level, a bonus unlocking).

#include <string>

namespace sc {
class GameObject;
class RectTransform;
}  // namespace sc

namespace Kestrel::FishTank {

class TankSparkle {
 public:
  static constexpr float kSeconds = 0.45f;

  // A hidden star, sized to its parent.
  static sc::GameObject& Add(sc::RectTransform& parent, std::string name);
  static void Play(sc::GameObject& sparkle);
};

}  // namespace Kestrel::FishTank
