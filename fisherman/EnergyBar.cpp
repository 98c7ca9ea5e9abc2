/*
 * Turns the fisherman's announced energy fraction into a slider position and a pulsing warning
 * icon. OnCreate connects the events, and ListenEnergyChange moves the slider at once or by a
 * short tween, then compares its value with a danger threshold. The flag dangerShown_ makes
 * flashDanger and hideDanger act only when the warning changes state, so repeated low readings do
 * not restart the pulse. Tween callbacks hold weak references, which they look up again at each
 * step.
 */
#include "fisherman/EnergyBar.h"

#include "core/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "fisherman/PlayerController.h"
#include "ui/widgets/ScreenEvents.h"

namespace Brindle::UI {

namespace {

constexpr float kValueSeconds = 0.1f;
constexpr float kDangerPulseSeconds = 0.2f;
constexpr float kDangerPulseScale = 0.5f;
constexpr float kPurchaseDelay = 0.2f;
constexpr float kPurchaseFade = 0.3f;

}  // namespace

void EnergyBar::OnCreate() {
  // blinkPurchase fades back to this colour, so it has to be read before a blink first paints the
  // fill white.
  if (sc::Image* fill = fillImage.get()) fillInitialColor = fill->color();
  if (sc::Transform* icon = _dangerIcon.get()) icon->gameObject().setActive(false);
  listen(Gameplay::PlayerController::OnCurrentEnergyChange,
         [this](float fraction, bool animated) { ListenEnergyChange(fraction, animated); });
  // Shown whenever a level is played; away while the level is over and behind the other screens.
  listen(Gameplay::GameController::OnLevelStarted, [this] { Show(); });
  listen(Gameplay::GameController::OnLevelComplete, [this] { Hide(); });
  listen(ScreenEvents::OnShowAquarium, [this] { Hide(); });
  listen(ScreenEvents::OnShowSagaMap, [this] { Hide(); });
  listen(ScreenEvents::OnHideAquarium, [this] { Show(); });
  listen(Gameplay::GameController::OnEnergyUpgraded, [this](float, float, bool withFx) {
    if (withFx) blinkPurchase();
  });
}

void EnergyBar::ListenEnergyChange(float fraction, bool animated) {
  sc::Slider* slider = _slider.get();
  if (!slider) return;
  // Without this, an earlier animation still running would go on writing its own values over the
  // new one.
  valueTween_.kill();
  if (animated) {
    sc::Ref<EnergyBar> self(this);
    valueTween_ = world()
                      .system<sc::TweenSystem>()
                      .tweenBetween(*this, slider->value(), fraction, kValueSeconds,
                                    [self](float value) {
                                      if (EnergyBar* bar = self.get())
                                        if (sc::Slider* s = bar->_slider.get()) s->setValue(value);
                                    })
                      .onComplete([self] {
                        EnergyBar* bar = self.get();
                        if (!bar || !bar->_slider) return;
                        // The limit here is 0.05, not 0.1. A tween that ends at 0.07 hides the
                        // warning, while a jump straight to 0.07 shows it.
                        if (bar->_slider->value() < kAnimatedDangerLevel)
                          bar->flashDanger();
                        else
                          bar->hideDanger();
                      });
  } else {
    slider->setValue(fraction);
  }
  // For an animated change this still reads the value from before the animation.
  if (slider->value() < kDangerLevel)
    flashDanger();
  else
    hideDanger();
}

// The event is raised once each time the warning turns on. Later low readings return early until
// hideDanger or Show resets the flag.
void EnergyBar::flashDanger() {
  sc::Transform* icon = _dangerIcon.get();
  if (dangerShown_ || !icon) return;
  dangerShown_ = true;
  OnDangerFlashed.raise();
  icon->gameObject().setActive(true);
  // A pulse killed halfway can leave the icon shrunk, so each flash starts from full size. The
  // loop has no end of its own and runs until hideDanger kills it.
  icon->setLocalScale(sc::Vec3(1.0f));
  dangerTween_ = world()
                     .system<sc::TweenSystem>()
                     .scaleTo(*icon, sc::Vec3(kDangerPulseScale), kDangerPulseSeconds)
                     .setLoops(-1, sc::LoopMode::Yoyo);
}

void EnergyBar::hideDanger() {
  if (!dangerShown_) return;
  dangerShown_ = false;
  dangerTween_.kill();
  if (sc::Transform* icon = _dangerIcon.get()) icon->gameObject().setActive(false);
}

void EnergyBar::Show() {
  gameObject().setActive(true);
  // hideDanger returns early when the flag is false. Setting it first forces the icon off and the
  // pulse dead whatever the state was.
  dangerShown_ = true;
  hideDanger();
}

void EnergyBar::Hide() { gameObject().setActive(false); }

void EnergyBar::blinkPurchase() {
  sc::Image* fill = fillImage.get();
  if (!fill) return;
  // The tween waits 0.2 seconds before it fades for 0.3, so the white is set directly to show from
  // the first moment.
  fill->setColor(sc::Color{1.0f, 1.0f, 1.0f, 1.0f});
  sc::Ref<sc::Image> fillRef(fill);
  world()
      .system<sc::TweenSystem>()
      .tweenBetween(*fill, sc::Color{1.0f, 1.0f, 1.0f, 1.0f}, fillInitialColor, kPurchaseFade,
                    [fillRef](sc::Color color) {
                      if (sc::Image* image = fillRef.get()) image->setColor(color);
                    })
      .setDelay(kPurchaseDelay);
}

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kEnergyBarStaticsOwned = sc::StaticState::registerReset("EnergyBar", [] {
  EnergyBar::OnDangerFlashed.clear();
});
}  // namespace

}  // namespace Brindle::UI
