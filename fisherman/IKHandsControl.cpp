/*
 * Looks up the arm joints once at start, then bends each arm on top of the frame's pose by turning
 * two joints in world space. ElbowFor solves where the elbow belongs; reach aims the upper arm at
 * it and then the forearm at the goal. Only rotations change, so the bones keep their posed
 * lengths. Switching goes through SetActive, as setting ikActive alone after the first pass leaves
 * the old weight in place.
 */
#include "fisherman/IKHandsControl.h"

#include "engine/art/FishermanRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Brindle::Gameplay {

namespace {

using sc::art::FishermanJoint;

constexpr float kTiny = 1e-5f;
// Short of fully straight, so the elbow's side stays defined.
constexpr float kReachMargin = 1e-3f;

// Any direction at right angles to direction.
sc::Vec3 perpendicularTo(sc::Vec3 direction) {
  // The helper must not be nearly parallel to direction, or the cross product shrinks towards
  // zero; direction is expected at unit length.
  const sc::Vec3 helper = std::abs(direction.y) < 0.9f ? sc::Vec3(0.0f, 1.0f, 0.0f) : sc::Vec3(1.0f, 0.0f, 0.0f);
  return glm::normalize(glm::cross(direction, helper));
}

// Turns the joint in world space so that the bone from it towards `from` points at `to`.
void aimBone(sc::Transform& joint, sc::Vec3 from, sc::Vec3 to) {
  const sc::Vec3 origin = joint.position();
  const sc::Vec3 now = from - origin;
  const sc::Vec3 wanted = to - origin;
  // A zero-length vector has no direction to rotate from or to.
  if (glm::length(now) < kTiny || glm::length(wanted) < kTiny) return;
  joint.setRotation(sc::fromToRotation(now, wanted) * joint.rotation());
}

}  // namespace

std::string IKHandsControl::JointPath(FishermanJoint joint) {
  const auto& rig = sc::art::fishermanRig();
  std::string path;
  // Climbs from the joint to the root, putting each name in front: joint c under b under a gives
  // "a/b/c".
  for (int i = sc::art::jointIndex(joint); i >= 0; i = rig[static_cast<std::size_t>(i)].parent)
    path = std::string(rig[static_cast<std::size_t>(i)].name) + (path.empty() ? "" : "/" + path);
  return path;
}

void IKHandsControl::SetActive(bool enable) {
  ikActive = enable;
  weightsToApply_ = true;
}

sc::Vec3 IKHandsControl::ElbowFor(sc::Vec3 shoulder, sc::Vec3 target, float upperLength, float lowerLength,
                                  sc::Vec3 pole) {
  const sc::Vec3 toTarget = target - shoulder;
  const float distance = glm::length(toTarget);
  const sc::Vec3 toPole = pole - shoulder;
  if (distance < kTiny) {
    const float poleLength = glm::length(toPole);
    return shoulder + (poleLength < kTiny ? sc::Vec3(0.0f, -1.0f, 0.0f) : toPole / poleLength) * upperLength;
  }
  const sc::Vec3 along = toTarget / distance;
  // Removes the part of toPole that runs along the target line, leaving the bending direction;
  // when nothing is left, any right angle serves.
  sc::Vec3 side = toPole - along * glm::dot(toPole, along);
  side = glm::length(side) < kTiny ? perpendicularTo(along) : glm::normalize(side);
  const float shortest = std::abs(upperLength - lowerLength) + kReachMargin;
  // The max keeps the clamp range valid even for bones too short for the margin.
  const float longest = std::max(upperLength + lowerLength - kReachMargin, shortest);
  // With bones 3 and 4 and a target 5 away, reach stays 5, the cosine is 0.6 and the sine 0.8, so
  // the elbow lies 1.8 along and 2.4 sideways, which is 4 from the target.
  const float reach = std::clamp(distance, shortest, longest);
  // The law of cosines gives the shoulder's angle between the target line and the upper bone.
  const float cosine = std::clamp(
      (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2.0f * upperLength * reach), -1.0f,
      1.0f);
  const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
  return shoulder + (along * cosine + side * sine) * upperLength;
}

IKHandsControl::Arm IKHandsControl::findArm(const sc::Transform& root, FishermanJoint upper, FishermanJoint lower,
                                            FishermanJoint hand) {
  return Arm{root.find(JointPath(upper)), root.find(JointPath(lower)), root.find(JointPath(hand))};
}

void IKHandsControl::OnStart() {
  animator_ = gameObject().getComponent<sc::Animator>();
  left_ = findArm(transform(), FishermanJoint::UpperArmL, FishermanJoint::ForearmL, FishermanJoint::HandL);
  right_ = findArm(transform(), FishermanJoint::UpperArmR, FishermanJoint::ForearmR, FishermanJoint::HandR);
}

void IKHandsControl::OnLateUpdate() {
  if (!animator_) return;
  if (weightsToApply_) {
    weightsToApply_ = false;
    handPositionWeight_ = ikActive ? 1.0f : 0.0f;
  }
  if (!ikActive || handPositionWeight_ <= 0.0f) return;
  reach(left_, leftHandTarget);
  reach(right_, rightHandTarget);
}

void IKHandsControl::reach(const Arm& arm, sc::Vec3 target) const {
  sc::Transform* upper = arm.upper.get();
  sc::Transform* lower = arm.lower.get();
  sc::Transform* hand = arm.hand.get();
  // A joint that was not found leaves the whole arm in its animated pose.
  if (!upper || !lower || !hand) return;
  const sc::Vec3 shoulder = upper->position();
  const sc::Vec3 elbow = lower->position();
  const sc::Vec3 wrist = hand->position();
  const sc::Vec3 goal = sc::lerp(wrist, target, handPositionWeight_);
  const float upperLength = glm::distance(shoulder, elbow);
  const float lowerLength = glm::distance(elbow, wrist);
  if (upperLength < kTiny || lowerLength < kTiny) return;
  aimBone(*upper, elbow, ElbowFor(shoulder, goal, upperLength, lowerLength, elbow));
  // The hand's position is read again, since turning the upper arm has moved it.
  aimBone(*lower, hand->position(), goal);
}

}  // namespace Brindle::Gameplay
