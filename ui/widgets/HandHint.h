#pragma once
// A hint with a line of text, and perhaps a hand that presses and holds (the pulling hint, the
// tank's petting hand). "Show" starts the gesture from its beginning; hiding deactivates the hint
// and ends the gesture. The aiming hint has no hand of its own: the level's Tutorial hand drags
// over the water while it shows.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/SequenceHandle.h"

#include <string_view>

namespace sc {
class Transform;
}

namespace Brindle::UI {

class HandHint : public sc::Behaviour {
 public:
  static constexpr std::string_view kShowTrigger = "Show";

  // --- scene layout ---
  // None for a hint that is only its text.
  sc::Ref<sc::Transform> hand;

  void SetTrigger(std::string_view trigger);
  void Show();
  void Hide();
  bool IsPlaying() const { return gesture_.isActive(); }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  sc::SequenceHandle buildPressAndHold(sc::Transform& target);
  void resetHand();

  sc::Vec3 restPosition_{0.0f};
  sc::SequenceHandle gesture_;
};

}  // namespace Brindle::UI
