#pragma once
// Pins the hands of the fisherman's figure to two points of the world by inverse kinematics. It
// sits on the figure beside its animator and poser and runs after the poser has put the body into
// the animated pose: each arm (upper arm, forearm, hand) is then bent so that the wrist reaches
// its target, keeping the elbow on the side the pose bent it to. A target out of reach gets the
// arm stretched towards it.
//
// SetActive switches the pinning on or off; the hands' weight follows at the next pass (1 while
// active, 0 otherwise), so a pose is never half pinned.

#include "engine/art/FishermanRig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <string>

namespace sc {
class Animator;
class Transform;
}  // namespace sc

namespace Brindle::Gameplay {

class IKHandsControl : public sc::Behaviour {
 public:
  bool ikActive = false;
  sc::Vec3 leftHandTarget{0.0f};
  sc::Vec3 rightHandTarget{0.0f};

  void SetActive(bool enable);
  float HandPositionWeight() const { return handPositionWeight_; }

  // Where the elbow of a two-bone chain goes so that the chain from shoulder reaches target (or
  // points straight at it when it is too far or too near), bending towards the side of pole.
  // The joint's path of names below the figure's root, as the art kit nests them.
  static std::string JointPath(sc::art::FishermanJoint joint);

  static sc::Vec3 ElbowFor(sc::Vec3 shoulder, sc::Vec3 target, float upperLength, float lowerLength, sc::Vec3 pole);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  struct Arm {
    sc::Ref<sc::Transform> upper;
    sc::Ref<sc::Transform> lower;
    sc::Ref<sc::Transform> hand;
  };

  static Arm findArm(const sc::Transform& root, sc::art::FishermanJoint upper, sc::art::FishermanJoint lower,
                     sc::art::FishermanJoint hand);
  void reach(const Arm& arm, sc::Vec3 target) const;

  sc::Ref<sc::Animator> animator_;
  Arm left_;
  Arm right_;
  bool weightsToApply_ = true;
  float handPositionWeight_ = 0.0f;
};

}  // namespace Brindle::Gameplay
