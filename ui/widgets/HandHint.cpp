/*
 * Plays a looping press-and-hold on a hand by scaling it. Show activates the object and then fires
 * the trigger, which drops any running gesture, puts the hand back and builds a new sequence.
 * Deactivation, through Hide or otherwise, ends the gesture in OnDisable.
 */
#include "ui/widgets/HandHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"

namespace Brindle::UI {

namespace {

constexpr float kPressedScale = 0.82f;
constexpr float kPressSeconds = 0.18f;
constexpr float kHoldSeconds = 0.8f;
constexpr float kRestSeconds = 0.35f;

}  // namespace

void HandHint::OnCreate() {
  if (sc::Transform* target = hand.get()) restPosition_ = target->localPosition();
}

void HandHint::OnDisable() {
  // A gesture cut off midway leaves the hand partly shrunk, so it is killed first and the hand is
  // then put back.
  gesture_.kill();
  resetHand();
}

void HandHint::SetTrigger(std::string_view trigger) {
  if (trigger != kShowTrigger) {
    sc::log::warn("hand hint \"{}\" has no trigger \"{}\"", gameObject().name(), trigger);
    return;
  }
  gesture_.kill();
  resetHand();
  sc::Transform* target = hand.get();
  if (!target || !isActiveAndEnabled()) return;
  gesture_ = buildPressAndHold(*target);
  gesture_.setLoops(-1);
}

void HandHint::Show() {
  // Activation comes first, since SetTrigger starts no gesture on an inactive hint.
  gameObject().setActive(true);
  SetTrigger(kShowTrigger);
}

void HandHint::Hide() { gameObject().setActive(false); }

void HandHint::resetHand() {
  if (sc::Transform* target = hand.get()) {
    target->setLocalPosition(restPosition_);
    target->setLocalScale(sc::Vec3(1.0f));
  }
}

// Pressed down, held while the net comes back, let go.
sc::SequenceHandle HandHint::buildPressAndHold(sc::Transform& target) {
  // One round lasts 0.18 + 0.8 + 0.18 + 0.35 = 1.51 seconds.
  auto& tweens = world().system<sc::TweenSystem>();
  sc::SequenceHandle press = tweens.sequence(*this);
  press.append(tweens.scaleTo(target, sc::Vec3(kPressedScale), kPressSeconds).setEase(sc::Ease::OutQuad))
      .appendInterval(kHoldSeconds)
      .append(tweens.scaleTo(target, sc::Vec3(1.0f), kPressSeconds).setEase(sc::Ease::OutBack))
      .appendInterval(kRestSeconds);
  return press;
}

}  // namespace Brindle::UI
