#pragma once
// The energy bar of the user interface: follows the fisherman's energy announcements, flashes a
// warning icon when the energy runs low (the first flash of a level sends its energy barrel),
// shows whenever a level is played and after the aquarium screen, hides when a level is complete
// and behind the aquarium and the map, and blinks white when energy is bought.

#include "core/EnergyWarning.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"

namespace sc {
class Image;
class Slider;
class Transform;
}  // namespace sc

namespace Brindle::UI {

class EnergyBar : public sc::Behaviour, public Gameplay::EnergyWarning {
 public:

  static constexpr float kAnimatedDangerLevel = 0.05f;
  static constexpr float kDangerLevel = 0.1f;

  // --- scene layout ---
  sc::Ref<sc::Slider> _slider;
  sc::Ref<sc::Transform> _dangerIcon;
  sc::Ref<sc::Image> fillImage;

  bool DangerShown() const { return dangerShown_; }
  void ListenEnergyChange(float fraction, bool animated);
  // Shown with the warning hidden (it flashes again at the next low change).
  void Show();
  void Hide();

 protected:
  void OnCreate() override;

 private:
  void flashDanger();
  void hideDanger();
  void blinkPurchase();

  sc::Color fillInitialColor{1.0f, 1.0f, 1.0f, 1.0f};
  sc::TweenHandle valueTween_;
  sc::TweenHandle dangerTween_;
  bool dangerShown_ = false;
};

}  // namespace Brindle::UI
