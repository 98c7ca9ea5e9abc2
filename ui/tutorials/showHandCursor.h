#pragma once
// A hand that follows the finger, just in front of the camera: while the finger is down when
// shown only then, or all the time, pressing in a little as the finger goes down.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace sc {
class SpriteRenderer;
class Transform;
}  // namespace sc

namespace Brindle::UI {

class showHandCursor : public sc::Behaviour {
 public:
  static constexpr float kPressedScale = 0.9f;

  bool _alwaysShow = false;
  sc::Ref<sc::Transform> _hand;
  sc::Ref<sc::SpriteRenderer> _handSprite;
  // World units, from the finger's point to where the hand's picture is centred.
  sc::Vec3 _offset{0.0f};
  sc::Vec3 worldPosition{0.0f};

  // A cursor hand under `parent`, sized for the camera's near plane.
  static showHandCursor& Build(sc::Transform& parent, bool alwaysShow);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ScaleHand(float factor);
};

}  // namespace Brindle::UI
