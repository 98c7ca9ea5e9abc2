#pragma once
// Puts the fisherman's body parts into the pose of his animator's current state, once a frame
// after the animator has moved on (OnLateUpdate). A change of state cross-fades from the pose
// last shown, so no joint jumps; the "Carry" layer's weight lifts the arms into the carrying pose.

#include "engine/art/FishermanRig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace sc {
class Animator;
class Transform;
}  // namespace sc

namespace sc::art {

class FishermanPoser final : public Behaviour {
 public:
  static constexpr float kCrossFadeSeconds = 0.2f;

  // The transforms of the rig's joints, in FishermanJoint order; the hips' rest position is
  // taken from the rig.
  void setJoints(const std::array<Transform*, kFishermanJointCount>& joints);
  const FishermanPose& shownPose() const { return shown_; }

 protected:
  void OnLateUpdate() override;

 private:
  FishermanPose targetPose(const Animator& animator, float seconds);
  void apply();

  std::array<Ref<Transform>, kFishermanJointCount> joints_;
  Ref<Animator> animator_;
  std::string state_;
  FishermanPose fadeFrom_;
  FishermanPose shown_;
  float fadeElapsed_ = kCrossFadeSeconds;
  // Follows the "Carry" layer's weight over a cross-fade, since the game sets it in one go.
  float carryWeight_ = -1.0f;
};

}  // namespace sc::art
