#pragma once
// The fisherman's animations as poses worked out from time, so they stay smooth at any frame
// rate and give the same pose for the same moment. The animator controller names the states and
// parameters the game drives:
//   bools "Pulling", "Walking", "LevelCompleted" (the dance) and the trigger "Throw";
//   layer 0 states "Idle", "Throw", "Pull", "Walk", "Dance"; layer 1 ("Carry", weight 0 until the
//   game raises it) holds the arms up for a bucket carried over the shoulder.

#include "engine/art/FishermanRig.h"
#include "engine/render/AnimatorController.h"

#include <string_view>

namespace sc::art {

namespace fisherman_states {
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kThrow = "Throw";
inline constexpr std::string_view kPull = "Pull";
inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kDance = "Dance";
inline constexpr std::string_view kCarry = "Carry";
}  // namespace fisherman_states

// Standing with both hands forward on the rope, breathing, looking about.
FishermanPose idlePose(float seconds);
// progress 0 is the idle hold, the arms swing back and up by 0.4, release over the head at
// 0.6, and come back to the idle hold at 1 (the state lasts a second).
FishermanPose throwPose(float progress);
// Hauling the rope in hand over hand, leaning back on bent knees.
FishermanPose pullPose(float seconds);
FishermanPose walkPose(float seconds);
FishermanPose dancePose(float seconds);
// Arms only: the right hand up at the shoulder holding a stick, the left forward.
FishermanPose carryPose(float seconds);

// The pose of a layer-0 state; an unknown state stands idle.
FishermanPose poseForState(std::string_view state, float secondsInState, float normalizedTime);
// base with its arms turned towards those of arms by weight (0..1).
FishermanPose withArmsFrom(const FishermanPose& base, const FishermanPose& arms, float weight);

AnimatorController fishermanAnimatorController();

}  // namespace sc::art
