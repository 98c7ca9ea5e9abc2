/*
 * Plays an object's entrance and exit as tweens each time it is enabled: scaling, a wobble and
 * fades, as its flags choose. OnDisable restores full scale and schedules the removal of leftover
 * tweens, which the next OnEnable cancels.
 */
#include "core/Motion.h"

#include "core/AssistOptions.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace Brindle::Gameplay {

void Motion::OnEnable() {
  // Must come first: a removal still pending from the last disable would kill the tweens started
  // below.
  pendingDrop_.kill();
  // Taken before scaleIn sets the scale to zero, or there would be no size to grow back to.
  const sc::Vec3 shown = transform().localScale();
  if (scale) scaleIn(shown, sc::Ease::OutCirc);
  if (scaleElastic) scaleIn(shown, sc::Ease::OutElastic);
  if (whoop) {
    // With reduced motion the wobble is left out; the object still goes on its time.
    if (!AssistOptions::ReducedMotion()) {
      sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
      tweens.shake(transform(), sc::TransformPart::Rotation, {0.0f, 0.0f, kWhoopDegrees}, time);
      tweens.shake(transform(), sc::TransformPart::Scale, {0.2f, 0.2f, 1.0f}, time);
    }
    scaleOut();
  }
  if (fadeImage && image) {
    image->setColor(image->color().withAlpha(0.0f));
    fadeIn(*image);
  }
  if (fadeText && text) {
    text->setColor(text->color().withAlpha(0.0f));
    fadeIn(*text);
  }
}

void Motion::OnDisable() {
  transform().setLocalScale(sc::Vec3(1.0f));
  sc::Transform& target = transform();
  sc::World& motionWorld = world();
  pendingDrop_ = motionWorld.system<sc::TweenSystem>().delayedCall(
      *this, delay + outDelay + kTweensDroppedAfter,
      [&motionWorld, moved = sc::Ref<sc::Transform>(target)] {
        if (sc::Transform* t = moved.get()) motionWorld.system<sc::TweenSystem>().killAllOf(*t);
      });
}

void Motion::FadeImageOut() {
  if (image) fadeIn(*image);
}

void Motion::FadeTextOut() {
  if (text) fadeIn(*text);
}

void Motion::scaleIn(sc::Vec3 shown, sc::Ease ease) {
  transform().setLocalScale(sc::Vec3(0.0f));
  world().system<sc::TweenSystem>().scaleTo(transform(), shown, time).setDelay(delay).setEase(ease);
  scaleOut();
}

// Started beside the growing tween, not chained to it, so outDelay has to cover delay and time for
// the object to reach full size.
void Motion::scaleOut() {
  world().system<sc::TweenSystem>().scaleTo(transform(), sc::Vec3(0.0f), outTime).setDelay(outDelay).setEase(sc::Ease::InCirc);
}

void Motion::fadeIn(sc::UiVisual& visual) {
  // The callbacks hold a Ref, so a visual destroyed in mid-fade is skipped.
  sc::Ref<sc::UiVisual> faded = visual;
  world()
      .system<sc::TweenSystem>()
      .fadeTo(
          visual, [faded] { return faded ? faded->color() : sc::Color::clear(); },
          [faded](sc::Color c) {
            if (faded) faded->setColor(c);
          },
          1.0f, time)
      .setDelay(delay);
}

}  // namespace Brindle::Gameplay
