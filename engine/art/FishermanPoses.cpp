/*
 * Computes the fisherman's poses from sine waves and keyframes, and builds the animator controller
 * whose states select them. The pose functions fill Euler angles per joint in an Angles and
 * convert them to quaternions as the last step; they keep no state between calls. poseForState
 * maps a state's name to its function, and withArmsFrom lays one pose's arms over another. The
 * state lengths in the controller and the periods in the pose functions belong together and should
 * be changed together.
 */
#include "engine/art/FishermanPoses.h"

#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sc::art {

namespace {

using J = FishermanJoint;

// Euler angles per joint, turned into a pose at the end, so keyframes can swing past 180 degrees.
struct Angles {
  std::array<Vec3, kFishermanJointCount> joints{};
  Vec3 hipsOffset{0.0f};

  Vec3& operator[](J joint) { return joints[static_cast<std::size_t>(joint)]; }

  FishermanPose pose() const {
    FishermanPose p;
    p.hipsOffset = hipsOffset;
    for (std::size_t i = 0; i < joints.size(); ++i) p.rotations[i] = rotationFromEuler(joints[i]);
    return p;
  }
};

// Eases from key to key; before the first and after the last the end values hold.
float keyed(float t, std::initializer_list<std::pair<float, float>> keys) {
  // Needs at least one key, with times in rising order.
  const std::pair<float, float>* previous = keys.begin();
  if (t <= previous->first) return previous->second;
  for (const auto* key = keys.begin() + 1; key != keys.end(); ++key) {
    // Here t is past previous->first and not past key->first, so the divisor is above zero even if
    // two keys share a time. For the throw's swing at t = 0.5, halfway from 160 at 0.4 to 250 at
    // 0.6, the result is 205.
    if (t <= key->first) return smoothStep(previous->second, key->second, (t - previous->first) / (key->first - previous->first));
    previous = key;
  }
  return previous->second;
}

// A phase of half pi turns the sine into a cosine, which starts at 1 and runs a quarter period
// ahead.
float wave(float seconds, float period, float phase = 0.0f) {
  return std::sin(2.0f * kPi * seconds / period + phase);
}

// Both hands forward on the rope, close together.
Angles holdingRope() {
  Angles a;
  a[J::UpperArmL] = {-30.0f, 0.0f, 12.0f};
  a[J::UpperArmR] = {-30.0f, 0.0f, -12.0f};
  a[J::ForearmL] = {-45.0f, 0.0f, 0.0f};
  a[J::ForearmR] = {-45.0f, 0.0f, 0.0f};
  return a;
}

// The joints withArmsFrom takes from the second pose; torso, head and legs stay with the base.
constexpr J kArmJoints[] = {J::UpperArmL, J::ForearmL, J::HandL, J::UpperArmR, J::ForearmR, J::HandR};

}  // namespace

FishermanPose idlePose(float seconds) {
  Angles a = holdingRope();
  // One breath takes 3.2 seconds, the length given to the Idle state. At time 0 both waves are
  // zero, leaving the plain rope hold.
  const float breath = wave(seconds, 3.2f);
  a[J::Torso].x = 1.5f * breath;
  a[J::Head] = {-1.5f * breath, 10.0f * wave(seconds, 7.0f), 0.0f};
  a[J::UpperArmL].x += 2.0f * breath;
  a[J::UpperArmR].x += 2.0f * breath;
  return a.pose();
}

// The tracks return at 1 to their values at 0, so the throw starts and ends in the hold that
// idlePose has at time 0.
FishermanPose throwPose(float progress) {
  const float t = clamp01(progress);
  Angles a = holdingRope();
  // -30 and 330 are the same hold: the swing goes down, back, over the head and round.
  const float swing = keyed(t, {{0.0f, -30.0f}, {0.4f, 160.0f}, {0.6f, 250.0f}, {1.0f, 330.0f}});
  const float elbow = keyed(t, {{0.0f, -45.0f}, {0.4f, -20.0f}, {0.55f, -5.0f}, {0.75f, -30.0f}, {1.0f, -45.0f}});
  a[J::UpperArmL].x = swing;
  // The right arm trails the left by up to 12 degrees: at t = 0.45 the left is at about 174 and
  // the right at 162.
  a[J::UpperArmR].x = swing - keyed(t, {{0.0f, 0.0f}, {0.45f, 12.0f}, {1.0f, 0.0f}});
  a[J::ForearmL].x = elbow;
  a[J::ForearmR].x = elbow;
  a[J::Torso] = {keyed(t, {{0.0f, 0.0f}, {0.4f, -14.0f}, {0.6f, 18.0f}, {1.0f, 0.0f}}),
                 keyed(t, {{0.0f, 0.0f}, {0.4f, -10.0f}, {0.6f, 6.0f}, {1.0f, 0.0f}}), 0.0f};
  a[J::Head].x = keyed(t, {{0.0f, 0.0f}, {0.4f, -8.0f}, {0.65f, 4.0f}, {1.0f, 0.0f}});
  a[J::ThighR].x = keyed(t, {{0.0f, 0.0f}, {0.4f, 8.0f}, {0.6f, -25.0f}, {1.0f, 0.0f}});
  // At 0.6 the knee's 25 degrees cancel the thigh's -25, so the shin is upright under the forward
  // leg.
  a[J::ShinR].x = keyed(t, {{0.0f, 0.0f}, {0.6f, 25.0f}, {1.0f, 0.0f}});
  a[J::ThighL].x = keyed(t, {{0.0f, 0.0f}, {0.6f, 10.0f}, {1.0f, 0.0f}});
  a.hipsOffset.y = keyed(t, {{0.0f, 0.0f}, {0.4f, -0.04f}, {0.6f, 0.0f}, {1.0f, 0.0f}});
  return a.pose();
}

// The arms work half a period apart: when s is 1 the left upper arm is at -20 and the right at
// -70.
FishermanPose pullPose(float seconds) {
  Angles a = holdingRope();
  constexpr float kPeriod = 0.9f;
  const float s = wave(seconds, kPeriod);
  const float c = wave(seconds, kPeriod, 0.5f * kPi);
  a[J::UpperArmL].x = -45.0f + 25.0f * s;
  a[J::UpperArmR].x = -45.0f - 25.0f * s;
  a[J::ForearmL].x = -50.0f - 20.0f * c;
  a[J::ForearmR].x = -50.0f + 20.0f * c;
  // Half the period gives two heaves per cycle, one for each arm.
  a[J::Torso].x = -12.0f + 3.0f * wave(seconds, kPeriod * 0.5f);
  a[J::Head].x = 6.0f;
  for (const J thigh : {J::ThighL, J::ThighR}) a[thigh].x = -20.0f;
  for (const J shin : {J::ShinL, J::ShinR}) a[shin].x = 30.0f;
  a.hipsOffset.y = -0.05f;
  return a.pose();
}

FishermanPose walkPose(float seconds) {
  Angles a;
  constexpr float kStride = 0.8f;  // seconds for a left and a right step
  const float s = wave(seconds, kStride);
  const float c = wave(seconds, kStride, 0.5f * kPi);
  a[J::ThighL].x = 28.0f * s;
  a[J::ThighR].x = -28.0f * s;
  // Runs between 0 and 30 degrees, so the knee does not bend the wrong way.
  a[J::ShinL].x = 15.0f + 15.0f * c;
  a[J::ShinR].x = 15.0f - 15.0f * c;
  // Each arm swings against the leg on its own side.
  a[J::UpperArmL] = {-22.0f * s, 0.0f, -6.0f};
  a[J::UpperArmR] = {22.0f * s, 0.0f, 6.0f};
  a[J::ForearmL].x = -20.0f;
  a[J::ForearmR].x = -20.0f;
  a[J::Torso] = {4.0f, 5.0f * s, 0.0f};
  // The hips move between 0 and -0.04, lowest when the legs are furthest apart and highest as they
  // pass each other.
  a.hipsOffset.y = 0.02f * wave(seconds, kStride * 0.5f, 0.5f * kPi) - 0.02f;
  return a.pose();
}

FishermanPose dancePose(float seconds) {
  Angles a;
  constexpr float kBeat = 1.0f;
  const float s = wave(seconds, kBeat);
  // Runs from 0 to 1 and back twice per beat; at 0.25 seconds it is 1, with knees bent by 24
  // degrees and hips 0.03 down.
  const float bounce = 0.5f - 0.5f * wave(seconds, kBeat * 0.5f, 0.5f * kPi);
  a[J::UpperArmL] = {0.0f, 0.0f, -150.0f + 15.0f * s};
  // The sway has the same sign on both arms, so they lean to the same side together.
  a[J::UpperArmR] = {0.0f, 0.0f, 150.0f + 15.0f * s};
  a[J::ForearmL].z = -25.0f * s;
  a[J::ForearmR].z = -25.0f * s;
  a[J::Torso].z = -8.0f * s;
  a[J::Head].z = 10.0f * s;
  for (const J thigh : {J::ThighL, J::ThighR}) a[thigh].x = -12.0f * bounce;
  for (const J shin : {J::ShinL, J::ShinR}) a[shin].x = 24.0f * bounce;
  a.hipsOffset = {0.05f * s, -0.03f * bounce, 0.0f};
  return a.pose();
}

// Joints not set here stay at the identity, which does no harm because withArmsFrom reads just the
// arms and hands.
FishermanPose carryPose(float seconds) {
  Angles a;
  const float sway = 3.0f * wave(seconds, 0.8f);
  a[J::UpperArmR] = {-140.0f + sway, 0.0f, -10.0f};
  a[J::ForearmR].x = -70.0f;
  a[J::UpperArmL] = {-20.0f - sway, 0.0f, 0.0f};
  a[J::ForearmL].x = -30.0f;
  return a.pose();
}

FishermanPose poseForState(std::string_view state, float secondsInState, float normalizedTime) {
  // Throw runs on progress through the state; the others run on seconds.
  if (state == fisherman_states::kThrow) return throwPose(normalizedTime);
  if (state == fisherman_states::kPull) return pullPose(secondsInState);
  if (state == fisherman_states::kWalk) return walkPose(secondsInState);
  if (state == fisherman_states::kDance) return dancePose(secondsInState);
  return idlePose(secondsInState);
}

FishermanPose withArmsFrom(const FishermanPose& base, const FishermanPose& arms, float weight) {
  FishermanPose result = base;
  const float w = clamp01(weight);
  for (const J joint : kArmJoints) result[joint] = slerp(base[joint], arms[joint], w);
  return result;
}

AnimatorController fishermanAnimatorController() {
  using namespace fisherman_states;
  AnimatorController c;
  c.parameters = {{"Throw", AnimatorParameterKind::Trigger},
                  {"Pulling", AnimatorParameterKind::Bool},
                  {"Walking", AnimatorParameterKind::Bool},
                  {"LevelCompleted", AnimatorParameterKind::Bool}};
  AnimatorLayer& body = c.layers.emplace_back();
  // The Pull, Walk and Dance poses repeat after exactly these lengths, so a loop joins up with its
  // start.
  body.states = {{std::string(kIdle), 3.2f, true},  {std::string(kThrow), 1.0f, false},
                 {std::string(kPull), 0.9f, true},  {std::string(kWalk), 0.8f, true},
                 {std::string(kDance), 1.0f, true}};
  const auto move = [](std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                       std::optional<float> exitTime = std::nullopt) {
    return AnimatorTransition{std::string(from), std::string(to), std::move(conditions), exitTime};
  };
  body.transitions = {
      move("", kDance, {{"LevelCompleted", AnimatorTest::IsTrue}}),
      move("", kThrow, {{"Throw", AnimatorTest::IsTrue}}),
      move(kDance, kIdle, {{"LevelCompleted", AnimatorTest::IsFalse}}),
      move(kThrow, kPull, {{"Pulling", AnimatorTest::IsTrue}}, 1.0f),
      move(kThrow, kIdle, {}, 1.0f),
      move(kIdle, kPull, {{"Pulling", AnimatorTest::IsTrue}}),
      move(kIdle, kWalk, {{"Walking", AnimatorTest::IsTrue}}),
      move(kPull, kIdle, {{"Pulling", AnimatorTest::IsFalse}}),
      move(kWalk, kIdle, {{"Walking", AnimatorTest::IsFalse}}),
  };
  // Growing the vector can move its layers, so the body reference must not be used from here on.
  AnimatorLayer& carry = c.layers.emplace_back();
  carry.name = std::string(kCarry);
  carry.weight = 0.0f;
  carry.states = {{std::string(kCarry), 0.8f, true}};
  return c;
}

}  // namespace sc::art
