#pragma once
// The main screen's way into the fish tank. From level 3 on it sits at the screen's side with the
// time left until the fish are hungry; once they are, it wobbles and reads "FEED NOW!". It slides
// away while a level is played, and on level 3, before the first fish was put in the tank, a hand
// points at it instead of its badge. A tap opens the tank.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/TweenHandle.h"
#include "fishtank/FeedingDataScriptableObject.h"
#include "fishtank/FeedingSchedule.h"

namespace sc {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace sc

namespace Brindle::UI {

class UIController;

class FishTankButtonController : public sc::Behaviour {
 public:
  static constexpr float kSlidOutFactor = 2.5f;

  sc::Ref<sc::RectTransform> m_Slider;  // what slides in and out
  sc::Ref<sc::RectTransform> m_Badge;   // what wobbles
  sc::Ref<sc::Button> m_Button;
  sc::Ref<sc::Text> m_Text;
  sc::Ref<sc::GameObject> m_Notification;
  sc::Ref<sc::GameObject> tutorialIncremental;
  sc::Ref<UIController> m_Screens;
  FeedingDataScriptableObject m_FeedingData;
  float m_SlideDuration = 0.35f;
  float m_WobbleDuration = 1.0f;
  int m_WobbleVibrato = 6;
  float m_WobbleElasticity = 0.6f;

  bool IsWobbling() const { return m_IsWobbling; }
  bool IsShown() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ListenLevelStarted();
  void ListenLevelLoaded();
  void ListenShowMainScreen();
  void SlideOut(bool animated);
  void SlideTo(float x, float duration);
  void Wobble();

  FeedingSchedule::Moment m_NextFeedTime{};
  float m_RestingX = 0.0f;
  bool m_IsWobbling = false;
  sc::TweenHandle m_SlideTween;
  sc::TweenHandle m_WobbleTween;
};

}  // namespace Brindle::UI
