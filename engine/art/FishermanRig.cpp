/*
 * Holds the fisherman's joint table and the arithmetic on poses. Joints are addressed by their
 * number in FishermanJoint, so the enum, the table's rows and a pose's rotations must keep the
 * same order. jointPositions walks the table from the hips outwards to find where a pose puts the
 * joints.
 */
#include "engine/art/FishermanRig.h"

#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"

namespace sc::art {

namespace {

// Row numbers of the joints that have children; they must match the enum, so inserting a joint
// means renumbering them.
constexpr int kHips = 0, kTorso = 1, kUpperArmL = 3, kForearmL = 4, kUpperArmR = 6, kForearmR = 7, kThighL = 9,
              kThighR = 11;

}  // namespace

const std::array<FishermanJointInfo, kFishermanJointCount>& fishermanRig() {
  static const std::array<FishermanJointInfo, kFishermanJointCount> rig{{
      {"Hips", -1, {0.0f, 0.95f, 0.0f}},
      {"Torso", kHips, {0.0f, 0.05f, 0.0f}},
      {"Head", kTorso, {0.0f, 0.6f, 0.0f}},
      {"UpperArmL", kTorso, {-0.25f, 0.5f, 0.0f}},
      {"ForearmL", kUpperArmL, {0.0f, -0.3f, 0.0f}},
      {"HandL", kForearmL, {0.0f, -0.27f, 0.0f}},
      {"UpperArmR", kTorso, {0.25f, 0.5f, 0.0f}},
      {"ForearmR", kUpperArmR, {0.0f, -0.3f, 0.0f}},
      {"HandR", kForearmR, {0.0f, -0.27f, 0.0f}},
      {"ThighL", kHips, {-0.1f, -0.05f, 0.0f}},
      {"ShinL", kThighL, {0.0f, -0.42f, 0.0f}},
      {"ThighR", kHips, {0.1f, -0.05f, 0.0f}},
      {"ShinR", kThighR, {0.0f, -0.42f, 0.0f}},
  }};
  return rig;
}

const FishermanJointInfo& jointInfo(FishermanJoint joint) {
  return fishermanRig()[static_cast<std::size_t>(joint)];
}

// Starts at the rest pose, so a pose that sets a few joints leaves the others unturned.
FishermanPose::FishermanPose() { rotations.fill(identityRotation()); }

FishermanPose blendPoses(const FishermanPose& from, const FishermanPose& to, float weight) {
  const float w = clamp01(weight);
  // The clamp keeps a weight outside 0..1 from carrying the hips past either pose.
  FishermanPose blended;
  blended.hipsOffset = lerp(from.hipsOffset, to.hipsOffset, w);
  for (std::size_t i = 0; i < blended.rotations.size(); ++i) blended.rotations[i] = slerp(from.rotations[i], to.rotations[i], w);
  return blended;
}

std::array<Vec3, kFishermanJointCount> jointPositions(const FishermanPose& pose) {
  const auto& rig = fishermanRig();
  std::array<Vec3, kFishermanJointCount> positions{};
  std::array<Quat, kFishermanJointCount> turns{};
  // Parents come before their children in the rig.
  for (std::size_t i = 0; i < rig.size(); ++i) {
    if (rig[i].parent < 0) {
      positions[i] = rig[i].restPosition + pose.hipsOffset;
      turns[i] = pose.rotations[i];
      continue;
    }
    const auto parent = static_cast<std::size_t>(rig[i].parent);
    // At rest the left upper arm lands at (-0.25, 0.95 + 0.05 + 0.5, 0) = (-0.25, 1.5, 0).
    positions[i] = positions[parent] + turns[parent] * rig[i].restPosition;
    // The parent's turn goes on the left, because a joint's own turn is given in its parent's
    // space.
    turns[i] = turns[parent] * pose.rotations[i];
  }
  return positions;
}

}  // namespace sc::art
