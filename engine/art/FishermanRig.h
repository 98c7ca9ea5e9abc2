#pragma once
// The fisherman's skeleton: the joints his body parts turn about, where each sits on its parent
// at rest, and a pose (a turn per joint and a shift of the hips). He stands on y = 0 facing +z;
// his left is -x. At rest every turn is the identity and the arms and legs hang straight down.

#include "engine/math/Types.h"

#include <array>
#include <string_view>

namespace sc::art {

enum class FishermanJoint {
  Hips, Torso, Head,
  UpperArmL, ForearmL, HandL,
  UpperArmR, ForearmR, HandR,
  ThighL, ShinL, ThighR, ShinR,
};
inline constexpr int kFishermanJointCount = 13;

struct FishermanJointInfo {
  std::string_view name;
  int parent;          // -1 for the hips, which hang from the figure's root
  Vec3 restPosition;   // on the parent, in the parent's space
};

const std::array<FishermanJointInfo, kFishermanJointCount>& fishermanRig();
const FishermanJointInfo& jointInfo(FishermanJoint joint);
inline int jointIndex(FishermanJoint joint) { return static_cast<int>(joint); }

struct FishermanPose {
  Vec3 hipsOffset{0.0f};
  std::array<Quat, kFishermanJointCount> rotations;

  FishermanPose();
  Quat& operator[](FishermanJoint joint) { return rotations[static_cast<std::size_t>(joint)]; }
  const Quat& operator[](FishermanJoint joint) const { return rotations[static_cast<std::size_t>(joint)]; }
};

// Shortest-way interpolation of every joint; weight is clamped to 0..1.
FishermanPose blendPoses(const FishermanPose& from, const FishermanPose& to, float weight);
// Where each joint is, in the figure's own space, when the pose is applied to the rig.
std::array<Vec3, kFishermanJointCount> jointPositions(const FishermanPose& pose);

}  // namespace sc::art
