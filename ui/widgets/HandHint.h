#pragma once
// A hand that shows the player what to do, with a line of text: the aiming hint drags the hand
// across the water and back, the pulling hint presses and holds. "Show" starts the gesture from
// its beginning; hiding deactivates the hint and ends the gesture.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/SequenceHandle.h"

#include <string_view>

namespace sc {
class Transform;
}

namespace Brindle::UI {

enum class HandGesture { Drag, PressAndHold };

class HandHint : public sc::Behaviour {
 public:
  static constexpr std::string_view kShowTrigger = "Show";

  // --- scene layout ---
  sc::Ref<sc::Transform> hand;
  HandGesture gesture = HandGesture::Drag;
  float dragDistance = 260.0f;  // canvas units either side of the rest position
  float gestureSeconds = 0.9f;

  void SetTrigger(std::string_view trigger);
  void Show();
  void Hide();
  bool IsPlaying() const { return gesture_.isActive(); }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  sc::SequenceHandle buildDrag(sc::Transform& target);
  sc::SequenceHandle buildPressAndHold(sc::Transform& target);
  void resetHand();

  sc::Vec3 restPosition_{0.0f};
  sc::SequenceHandle gesture_;
};

}  // namespace Brindle::UI
