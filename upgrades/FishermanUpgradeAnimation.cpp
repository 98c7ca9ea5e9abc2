/*
 * Runs two endless tweens on the price tag, a scale bump and a sideways sweep, and switches the
 * rays along with them. SetToPurchasable starts both tweens and SetToLocked kills them, each
 * through its stored handle. Starting one kills its predecessor first, so calling SetToPurchasable
 * again restarts the motion instead of stacking a second tween on the same transform.
 */
#include "upgrades/FishermanUpgradeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"

namespace Brindle::UI {

namespace {

constexpr int kEndless = -1;

}  // namespace

void FishermanUpgradeAnimation::SetToPurchasable() {
  if (sc::GameObject* rays = m_RotatingRays.get()) rays->setActive(true);
  startBump();
  // The shine sweeps while hidden; the tag's bump is what the player sees.
  if (sc::Image* shine = m_PriceTagShine.get()) shine->setEnabled(false);
  startSweep();
}

void FishermanUpgradeAnimation::SetToLocked() {
  if (sc::GameObject* rays = m_RotatingRays.get()) rays->setActive(false);
  m_BumpSequence.kill();
  m_LeftToRightSequence.kill();
  // The kill may stop a bump midway, with the tag anywhere between 1 and 1.1, so its scale is put
  // back here.
  if (sc::Image* tag = m_PriceTag.get()) tag->transform().setLocalScale(sc::Vec3(1.0f));
  if (sc::Image* shine = m_PriceTagShine.get()) shine->setEnabled(false);
}

void FishermanUpgradeAnimation::startBump() {
  m_BumpSequence.kill();
  sc::Image* tag = m_PriceTag.get();
  if (!tag) return;
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  sc::Transform& tagTransform = tag->transform();
  sc::SequenceHandle bump = tweens.sequence(*this);
  bump.append(tweens.scaleTo(tagTransform, sc::Vec3(kBumpScale), kBumpHalfDuration))
      .append(tweens.scaleTo(tagTransform, sc::Vec3(1.0f), kBumpHalfDuration));
  bump.setLoops(kEndless);
  m_BumpSequence = bump;
}

void FishermanUpgradeAnimation::startSweep() {
  m_LeftToRightSequence.kill();
  sc::Image* shine = m_PriceTagShine.get();
  if (!shine) return;
  sc::Transform& shineTransform = shine->transform();
  // Just x is animated; y and z come from the current position. x is reset first because a killed
  // sweep can leave the shine midway, and each loop has to cover the full 430 units from -215 to
  // 215.
  const sc::Vec3 start = shineTransform.localPosition();
  shineTransform.setLocalPosition({kShineStartX, start.y, start.z});
  m_LeftToRightSequence = world()
                              .system<sc::TweenSystem>()
                              .moveLocalTo(shineTransform, {kShineEndX, start.y, start.z}, kShineSweepDuration)
                              .setLoops(kEndless);
}

}  // namespace Brindle::UI
