/*
 * Turns an animator's normalized time into a pose relative to the local position and scale
 * captured on creation. The controllers made here supply a named state, its length and whether it
 * loops; the movement itself is computed in OnLateUpdate. Starting from the rest values each time
 * keeps the offsets from piling up.
 */
#include "fishtank/bonuses/MagnetMotion.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"

#include <cmath>

namespace Kestrel::FishTank {

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kSwingSeconds = 1.6f;
constexpr float kSwingDegrees = 9.0f;
constexpr float kBobHeight = 0.06f;
constexpr float kLockOpenSeconds = 0.8f;
constexpr float kLockLift = 0.6f;

}  // namespace

sc::AnimatorController MagnetMotion::SwingController() {
  sc::AnimatorController controller;
  controller.layers.emplace_back().states = {{"Swing", kSwingSeconds, true}};
  return controller;
}

sc::AnimatorController MagnetMotion::LockController() {
  sc::AnimatorController controller;
  controller.layers.emplace_back().states = {{"Open", kLockOpenSeconds, false}};
  return controller;
}

void MagnetMotion::OnCreate() {
  restPosition_ = transform().localPosition();
  restScale_ = transform().localScale();
}

void MagnetMotion::OnLateUpdate() {
  const sc::Animator* driver = animator.get();
  if (!driver) return;
  const float t = driver->normalizedTime();
  if (kind == Kind::Swing) {
    const float phase = t * kTwoPi;
    transform().setLocalRotation(sc::rotationFromEuler(0.0f, 0.0f, kSwingDegrees * std::sin(phase)));
    // The bob runs at twice the swing's rate: at t = 0.125 the swing is about 6.4 degrees and the
    // bob is at its top, 0.06.
    transform().setLocalPosition(restPosition_ + sc::Vec3(0.0f, kBobHeight * std::sin(2.0f * phase), 0.0f));
    return;
  }
  // Past 1 the scale would turn negative, hence the clamp. At 0.25 the lock is 0.15 up and at
  // three quarters of its size.
  const float opened = sc::clamp01(t);
  transform().setLocalPosition(restPosition_ + sc::Vec3(0.0f, kLockLift * opened, 0.0f));
  transform().setLocalScale(restScale_ * (1.0f - opened));
}

}  // namespace Kestrel::FishTank
