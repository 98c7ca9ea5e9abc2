#pragma once
// The happiness bar in the tank: a slider at the tank's happiness with one marker per bonus at
// the level that unlocks it. Every change of happiness slides the bar there over a second, with
// a rainbow while it moves and a sparkle where it stops, then brings the markers up to date.
// Hidden while happiness is switched off.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <string>
#include <vector>

namespace sc {
class GameObject;
class RectTransform;
class Slider;
}  // namespace sc

namespace Kestrel::FishTank {

class HappinessBarState;

class HappinessUIController : public sc::Behaviour {
 public:
  static constexpr float kSlideSeconds = 1.0f;

  sc::Ref<sc::Slider> m_Slider;
  sc::Ref<sc::GameObject> m_RainbowImage;
  sc::Ref<sc::GameObject> m_CursorFx;
  // Where the markers go: along the bar, from its start (level 0) to its end (100).
  sc::Ref<sc::RectTransform> m_MarkersContainer;
  std::string m_BarStatePrefab;
  std::vector<sc::Ref<HappinessBarState>> m_BarStates;

  void AnimateSliderTo(float value, std::function<void()> onComplete);
  void InitMarkers();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void CreateMarkers();
  sc::TweenHandle m_SliderTween;
};

}  // namespace Kestrel::FishTank
