#pragma once
// Poses a part of the recycler's magnet from its animator, in late update once the animator has
// moved on: the magnet swings and bobs in a loop ("Swing"), the padlock lifts off and shrinks
// away once ("Open"). The recycler sets the animators' speeds; speed 0 holds the pose.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/AnimatorController.h"

namespace sc {
class Animator;
}

namespace Kestrel::FishTank {

class MagnetMotion : public sc::Behaviour {
 public:
  enum class Kind { Swing, LockOpening };

  // --- scene layout ---
  sc::Ref<sc::Animator> animator;
  Kind kind = Kind::Swing;

  static sc::AnimatorController SwingController();
  static sc::AnimatorController LockController();

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  sc::Vec3 restPosition_{0.0f};
  sc::Vec3 restScale_{1.0f};
};

}  // namespace Kestrel::FishTank
