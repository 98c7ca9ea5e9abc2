#pragma once
// Slides the footer's bar of buttons out of sight and back. The player's choice is kept in the
// save store and applied again at the next start; a new player starts with the footer open.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace sc {
class Button;
class Transform;
}  // namespace sc

namespace Brindle::UI {

class FooterHiderButton;

class FooterHider : public sc::Behaviour {
 public:
  static constexpr const char* kDefaultOpeningStateKey = "DefaultOpeningStateKey";
  static constexpr float kShownY = 0.0f;
  static constexpr float kHiddenY = -250.0f;
  static constexpr float kMoveSeconds = 0.25f;

  // --- scene layout ---
  sc::Ref<sc::Button> m_Button;
  sc::Ref<sc::Transform> m_Transform;  // the bar that moves
  sc::Ref<FooterHiderButton> m_FooterHiderButton;

  // Stored under "DefaultOpeningStateKey": 1 open (also when never stored), anything else closed.
  static bool DefaultOpeningState();
  static void DefaultOpeningState(bool open);

  void ArrowUp(bool up);
  void SetVisible(bool visible);
  void Toggle();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  sc::TweenHandle m_MoveTween;
};

}  // namespace Brindle::UI
