/*
 * Counts down to the next feeding on a side button and moves that button with the level flow.
 * OnCreate takes the resting position and the next feed time, then subscribes to the events;
 * OnUpdate rewrites the countdown until the time is reached and hands over to the looping wobble.
 * Slides go through SlideTo, which owns the one slide tween, so a new move replaces one still
 * running. The wobble flag stops the countdown and also guards Wobble against starting twice.
 */
#include "ui/screens/FishTankButtonController.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Localization.h"
#include "ui/screens/UIController.h"

#include <fmt/format.h>

namespace Brindle::UI {

namespace {
constexpr int kFirstLevelShown = 3;
}  // namespace

void FishTankButtonController::OnCreate() {
  if (!Gameplay::RemoteConfigLoader::FishTankConfig.IsEnabled) {
    gameObject().setActive(false);
    return;
  }
  // Read before any event can arrive, because both slide targets are computed from this x.
  if (const sc::RectTransform* slider = m_Slider.get()) m_RestingX = slider->anchoredPosition().x;
  const FeedingSchedule schedule(world().clock(), m_FeedingData);
  // With no next feed time the member keeps its default value, which OnUpdate treats as due as
  // soon as the clock has reached it.
  if (schedule.HasNextFeedTime()) m_NextFeedTime = schedule.NextFeedTime();
  if (sc::Text* text = m_Text.get())
    text->setText(Kestrel::Distribution::Localization::GetTranslation(Kestrel::Distribution::LocKeys::FeedNow));
  if (sc::Button* button = m_Button.get())
    listen(button->onClick, [this] {
      if (UIController* screens = m_Screens.get()) screens->ShowFishTank();
    });
  listen(UIController::OnShowAquarium, [this] { ListenShowMainScreen(); });
  listen(Gameplay::GameController::OnLevelStarted, [this] { ListenLevelStarted(); });
  listen(Gameplay::GameController::OnLevelLoaded, [this](int) { ListenLevelLoaded(); });
}

void FishTankButtonController::OnUpdate() {
  if (m_IsWobbling) return;
  const FeedingSchedule schedule(world().clock(), m_FeedingData);
  const FeedingSchedule::Moment now = schedule.Now();
  sc::Text* text = m_Text.get();
  if (m_NextFeedTime <= now) {
    // The stored mark outlives this object; UIController::ShowFishTank sets it back to 0 when the
    // tank is opened.
    Gameplay::Runtime::store().setInt(Data::PrefsKeys::IsWobbling, 1);
    Wobble();
    if (text) text->setText(Kestrel::Distribution::Localization::GetTranslation(Kestrel::Distribution::LocKeys::FeedNow));
    return;
  }
  // A count of 3725 gives 1, 62 % 60 = 2 and 5, shown as "01:02:05". Hours are not wrapped, so 100
  // hours simply take a third digit.
  const long long left = (m_NextFeedTime - now).count();
  if (text) text->setText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

bool FishTankButtonController::IsShown() const {
  const sc::RectTransform* slider = m_Slider.get();
  // The comparison is exact: at any other x, as in the middle of a slide, the button counts as not
  // shown.
  return slider && slider->gameObject().activeInHierarchy() && slider->anchoredPosition().x == m_RestingX;
}

void FishTankButtonController::ListenLevelStarted() { SlideOut(true); }

void FishTankButtonController::ListenLevelLoaded() {
  // Jumps out without a tween, so the call below slides in from outside; below level 3 it stays
  // out there.
  SlideOut(false);
  ListenShowMainScreen();
}

void FishTankButtonController::ListenShowMainScreen() {
  const int level = Gameplay::GameController::_currentUILevel;
  if (sc::RectTransform* slider = m_Slider.get()) slider->gameObject().setActive(level >= kFirstLevelShown);
  const bool firstVisitHint =
      level == kFirstLevelShown && !Gameplay::Runtime::store().hasKey(Data::PrefsKeys::EnteredFishTank);
  if (sc::GameObject* hint = tutorialIncremental.get()) hint->setActive(firstVisitHint);
  if (sc::GameObject* badge = m_Notification.get()) badge->setActive(!firstVisitHint);
  if (level < kFirstLevelShown) return;
  SlideTo(m_RestingX, m_SlideDuration);
  if (m_IsWobbling) {
    // Wobble returns at once while the flag is set, so it is cleared first to let the punch start
    // afresh.
    m_IsWobbling = false;
    Wobble();
  }
}

// Scaling the resting x pushes outward on either side: -80 goes to -200, and 80 goes to 200.
void FishTankButtonController::SlideOut(bool animated) { SlideTo(m_RestingX * kSlidOutFactor, animated ? m_SlideDuration : 0.0f); }

void FishTankButtonController::SlideTo(float x, float duration) {
  sc::RectTransform* slider = m_Slider.get();
  if (!slider) return;
  // Stopped before both paths; after an instant jump, a tween still running would go on
  // overwriting the position.
  m_SlideTween.kill();
  const sc::Vec2 to{x, slider->anchoredPosition().y};
  if (duration <= 0.0f) {
    slider->setAnchoredPosition(to);
    return;
  }
  // The tween step holds a Ref and looks the slider up each time, so a slider that is gone is
  // skipped.
  const sc::Ref<sc::RectTransform> moved(*slider);
  m_SlideTween = world().system<sc::TweenSystem>().tweenBetween(*this, slider->anchoredPosition(), to, duration,
                                                                [moved](sc::Vec2 at) {
                                                                  if (sc::RectTransform* rect = moved.get())
                                                                    rect->setAnchoredPosition(at);
                                                                });
}

void FishTankButtonController::Wobble() {
  if (m_IsWobbling) return;
  // Set before the badge is checked, so the countdown stops even when there is no badge to move.
  m_IsWobbling = true;
  sc::RectTransform* badge = m_Badge.get();
  if (!badge) return;
  m_WobbleTween.kill();
  // A killed punch can leave the badge in mid-swing; starting from scale 1 keeps that offset out
  // of the next one.
  badge->transform().setLocalScale(sc::Vec3(1.0f));
  m_WobbleTween = world()
                      .system<sc::TweenSystem>()
                      .punch(badge->transform(), sc::TransformPart::Scale, sc::Vec3(0.2f), m_WobbleDuration,
                             m_WobbleVibrato, m_WobbleElasticity)
                      .setLoops(-1);
}

}  // namespace Brindle::UI
