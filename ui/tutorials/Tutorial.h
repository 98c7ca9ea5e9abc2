#pragma once
// The level's hand that shows how to aim: two seconds after it is made, a hand appears over the
// spot where a drag starts and sweeps towards what it aims at, again and again, until the player
// first touches the screen; then it goes for good.
//
// The sweep eases in by frames, not seconds: each frame the hand covers a growing share of what
// is left of the way, 75 frames a sweep.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Types.h"

namespace sc {
class Transform;
}

namespace Brindle::UI {

class Tutorial : public sc::Behaviour {
 public:
  static constexpr float kFirstShowSeconds = 2.0f;
  static constexpr float kRaiseOverProp = 1.2f;
  static constexpr float kRaiseOverHole = 2.5f;
  static constexpr const char* kHandSprite = "ui/HandPointer";

  sc::Ref<sc::Transform> _hand;
  sc::Vec3 _targetPosition{0.0f};
  bool _isTutorial = true;
  sc::Ref<sc::Transform> _prop;
  sc::Ref<sc::Transform> _hole;

  // A tutorial under `parent` (a level) from prop to hole, both in world space; its hand is a
  // picture of the interface's hand that faces the camera.
  static Tutorial& Build(sc::Transform& parent, sc::Vec3 prop, sc::Vec3 hole);

  sc::Routine ShowTutorial(sc::Ref<sc::Transform> prop);
  bool IsHandShown() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  sc::RoutineHandle demonstration_;
};

}  // namespace Brindle::UI
