/*
 * Defines the state machine that flattens and raises the sea bed, and turns its current state into
 * a vertical scale. The controller holds only states and timings; SeaBedMotion reads the state and
 * its progress in the late update and writes the object's scale and position from the pose saved
 * in OnStart.
 */
#include "engine/art/SeaBedMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Animator.h"

#include <optional>
#include <string>
#include <vector>

namespace sc::art {

AnimatorController seaBedAnimatorController() {
  using namespace sea_bed_states;
  AnimatorController c;
  c.parameters = {{"Flat", AnimatorParameterKind::Bool}, {"InstaFlat", AnimatorParameterKind::Bool}};
  AnimatorLayer& bed = c.layers.emplace_back();
  bed.states = {{std::string(kRidged), 1.0f, true},
                {std::string(kSettling), SeaBedMotion::kSettleSeconds, false},
                {std::string(kFlat), 1.0f, true},
                {std::string(kRising), SeaBedMotion::kSettleSeconds, false}};
  const auto move = [](std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                       std::optional<float> exitTime = std::nullopt) {
    return AnimatorTransition{std::string(from), std::string(to), std::move(conditions), exitTime};
  };
  // Settling leads only to the flat state, so letting go of "Flat" midway takes effect once the
  // bed is down. Rising needs both bools off.
  bed.transitions = {
      move("", kFlat, {{"InstaFlat", AnimatorTest::IsTrue}}),
      move(kRidged, kSettling, {{"Flat", AnimatorTest::IsTrue}}),
      move(kRising, kSettling, {{"Flat", AnimatorTest::IsTrue}}),
      move(kSettling, kFlat, {}, 1.0f),
      move(kFlat, kRising, {{"Flat", AnimatorTest::IsFalse}, {"InstaFlat", AnimatorTest::IsFalse}}),
      move(kRising, kRidged, {}, 1.0f),
  };
  return c;
}

// The late update works from this saved pose, so later outside changes to the local position or
// scale are overwritten.
void SeaBedMotion::OnStart() {
  animator_ = gameObject().getComponent<Animator>();
  restPosition_ = transform().localPosition();
  restScale_ = transform().localScale();
}

float SeaBedMotion::reliefOf(const Animator& animator) const {
  using namespace sea_bed_states;
  const float eased = smoothStep(0.0f, 1.0f, clamp01(animator.normalizedTime()));
  const std::string& state = animator.currentState();
  // Halfway through settling the relief is 1 - 0.85 * 0.5 = 0.575.
  if (state == kSettling) return lerp(1.0f, kFlatRelief, eased);
  if (state == kFlat) return kFlatRelief;
  if (state == kRising) return lerp(kFlatRelief, 1.0f, eased);
  return 1.0f;
}

void SeaBedMotion::OnLateUpdate() {
  const Animator* animator = animator_.get();
  if (!animator) return;
  relief_ = reliefOf(*animator);
  // Pressing the relief about the mean depth: a point at that depth stays where it was.
  transform().setLocalScale({restScale_.x, restScale_.y * relief_, restScale_.z});
  // With meanDepth 3, scale 1 and relief 0.15, a point at -3 is scaled to -0.45 and the shift of
  // -2.55 returns it to -3.
  transform().setLocalPosition(restPosition_ - Vec3(0.0f, meanDepth * restScale_.y * (1.0f - relief_), 0.0f));
}

}  // namespace sc::art
