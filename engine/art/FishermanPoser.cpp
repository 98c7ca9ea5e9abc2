/*
 * Works out a target pose from the animator's states each late update, fades to it from the pose
 * last shown, and writes the result to the joint transforms. Layer 0 chooses the whole-body pose
 * and the carry layer then replaces the arms. The fade state lives in the members, so the update
 * steps must run in order.
 */
#include "engine/art/FishermanPoser.h"

#include "engine/art/FishermanPoses.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Animator.h"

namespace sc::art {

// Null entries are allowed; apply skips them.
void FishermanPoser::setJoints(const std::array<Transform*, kFishermanJointCount>& joints) {
  for (std::size_t i = 0; i < joints.size(); ++i) joints_[i] = joints[i];
}

namespace {

float secondsInState(const Animator& animator, int layer) {
  const auto& layers = animator.controller().layers;
  const std::string& state = animator.currentState(layer);
  // Stays at one second if no state has the current name.
  float length = 1.0f;
  for (const AnimatorState& s : layers[static_cast<std::size_t>(layer)].states)
    if (s.name == state) length = s.length;
  return animator.normalizedTime(layer) * length;
}

}  // namespace

// Also moves carryWeight_ on by seconds, so call it once per frame.
FishermanPose FishermanPoser::targetPose(const Animator& animator, float seconds) {
  if (animator.layerCount() == 0) return idlePose(0.0f);
  FishermanPose pose = poseForState(animator.currentState(0), secondsInState(animator, 0), animator.normalizedTime(0));
  const int carry = animator.layerIndex(fisherman_states::kCarry);
  if (carry < 0) return pose;
  const float wanted = animator.layerWeight(carry);
  // A negative weight means none has been seen yet, so the first is taken at once. After that a
  // 0.05 second frame moves it by at most 0.25.
  carryWeight_ = carryWeight_ < 0.0f ? wanted : moveTowards(carryWeight_, wanted, seconds / kCrossFadeSeconds);
  if (carryWeight_ > 0.0f) pose = withArmsFrom(pose, carryPose(secondsInState(animator, carry)), smoothStep(0.0f, 1.0f, carryWeight_));
  return pose;
}

void FishermanPoser::OnLateUpdate() {
  if (!animator_) animator_ = gameObject().getComponent<Animator>();
  const Animator* animator = animator_.get();
  if (!animator) return;
  const Time& time = world().time();
  const float seconds = animator->usesUnscaledTime() ? time.unscaledDeltaTime : time.deltaTime;
  const FishermanPose target = targetPose(*animator, seconds);
  if (animator->currentState(0) != state_) {
    // The first state seen is shown as it is; later changes fade from what is on screen.
    fadeElapsed_ = state_.empty() ? kCrossFadeSeconds : 0.0f;
    state_ = animator->currentState(0);
    // Taking the shown pose, even in mid-fade, keeps an interrupted fade from jumping.
    fadeFrom_ = shown_;
  }
  shown_ = blendPoses(fadeFrom_, target, smoothStep(0.0f, 1.0f, fadeElapsed_ / kCrossFadeSeconds));
  // Added after blending, so a new state's first frame still shows fadeFrom_ exactly.
  fadeElapsed_ += seconds;
  apply();
}

void FishermanPoser::apply() {
  const auto& rig = fishermanRig();
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    Transform* joint = joints_[i].get();
    if (!joint) continue;
    joint->setLocalRotation(shown_.rotations[i]);
    // Other joints keep the local positions they already have.
    if (rig[i].parent < 0) joint->setLocalPosition(rig[i].restPosition + shown_.hipsOffset);
  }
}

}  // namespace sc::art
